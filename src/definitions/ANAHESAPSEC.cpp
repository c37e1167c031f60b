/*
 * Shows the chart of accounts as a tree and hands the text of the chosen line to the journal entry
 * window. Load fills the tree through anaHesapAgaci. Clicks, double clicks and text keys copy the
 * current line into Text1, and sec passes on whatever Text1 then holds, not the tree item itself.
 * The window deletes itself on close, so no pointer to it may be used after that.
 */
#include "definitions/ANAHESAPSEC.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTreeWidget>

#include "admin/PencereParcalari.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "definitions/AnaHesaplar.h"
#include "platform/db/Baglanti.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/TusGonder.h"
#include "shell/FormTasi.h"
#include "shell/Pencereler.h"

namespace onm {

ANAHESAPSEC::ANAHESAPSEC() {
    setObjectName(QStringLiteral("ANAHESAPSEC"));
    setWindowTitle(QStringLiteral("Lütfen Bir Hesap Seçin..."));
    setAttribute(Qt::WA_DeleteOnClose);
    twipYaz(this, Kenar::Genislik, 4935);
    twipYaz(this, Kenar::Yukseklik, 5535);
    Frames1 = cerceve(this, "Frames1", QStringLiteral("Ana Hesaplar"), 0, 0, 4935, 5535);
    auto* resim = denetim<QLabel>(Frames1, "Image1", 0, 0, 4935, 5535);
    resim->lower();
    surukleBagla(resim, this);
    Command2 = dugme(Frames1, "Command2", QStringLiteral("Seç"), 120, 600, 1335, 375);
    Command3 = dugme(Frames1, "Command3", QStringLiteral("Tüm Hesaplar"), 1560, 600, 1335, 375);
    Command1 = dugme(Frames1, "Command1", QStringLiteral("Çıkış"), 3000, 600, 1335, 375);
    Text1 = kutu(Frames1, "Text1", 120, 1080, 4695, 0, 375);
    QFont kalin = Text1->font();
    kalin.setBold(true);
    Text1->setFont(kalin);
    TreeView1 = denetim<QTreeWidget>(Frames1, "TreeView1", 120, 1560, 4695, 3855);
    TreeView1->setHeaderHidden(true);
    TreeView1->installEventFilter(this);

    connect(TreeView1, &QTreeWidget::itemClicked, this, [this] { secileniYaz(); });
    // Text1 is filled first and "Seç" takes the focus before TUSGONDER runs, so the button is the
    // focused control at that moment and the text is already in place.
    connect(TreeView1, &QTreeWidget::itemDoubleClicked, this, [this] {
        secileniYaz();
        Command2->setFocus(Qt::OtherFocusReason);
        TUSGONDER();
    });
    connect(Command2, &StyleButon::clicked, this, [this] { sec(); });
    connect(Command3, &StyleButon::clicked, this, [this] { agaciDoldur(); });
    connect(Command1, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
}

bool ANAHESAPSEC::Load() {
    agaciDoldur();
    return true;
}

// Clearing before the read means a failed read leaves an empty tree, not the old accounts. Text1
// is not touched, so a line picked earlier survives a refill.
void ANAHESAPSEC::agaciDoldur() {
    TreeView1->clear();
    QList<AnaHesapDugumu> agac;
    try {
        agac = anaHesapAgaci(Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket));
    } catch (const VeriHatasi& hata) {
        // The journal entry that opened the picker stays usable: the tree stays empty.
        HATAGOSTER(hata);
        return;
    }
    const QIcon anaResim = style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon altResim = style()->standardIcon(QStyle::SP_FileIcon);
    for (const AnaHesapDugumu& ana : agac) {
        // Passing the parent to the constructor inserts the item and makes the tree its owner,
        // which is why clear() is enough to free the old items.
        auto* dugum = new QTreeWidgetItem(TreeView1, {ana.metin});
        dugum->setData(0, Qt::UserRole, ana.anahtar);
        dugum->setIcon(0, anaResim);
        for (const AltHesapDugumu& alt : ana.altlar) {
            auto* altDugum = new QTreeWidgetItem(dugum, {alt.metin});
            altDugum->setData(0, Qt::UserRole, alt.anahtar);
            altDugum->setIcon(0, altResim);
        }
    }
}

// With no current item, as in an empty tree, Text1 keeps its text.
void ANAHESAPSEC::secileniYaz() {
    if (QTreeWidgetItem* oge = TreeView1->currentItem()) {
        Text1->setText(oge->text(0));
    }
}

void ANAHESAPSEC::sec() {
    // Only the journal entry opens the picker; closed meanwhile, it takes nothing.
    if (QWidget* giris = acikPencere(QStringLiteral("BILGIGIRIS"))) {
        denetimMetniYaz(giris, "Text2", Text1->text());
    }
    pencereyiKapat(this);
}

// The filter sees a key before the tree does, so the copy is queued instead of made here. Only
// keys that yield text count, such as a letter typed to find a line; Shift alone does not. The
// base call returns false, so the tree still gets the key.
bool ANAHESAPSEC::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == TreeView1 && olay->type() == QEvent::KeyPress) {
        const auto* tus = static_cast<QKeyEvent*>(olay);
        if (!tus->text().isEmpty()) {
            // After the key has moved the selection.
            QMetaObject::invokeMethod(
                this, [this] { secileniYaz(); }, Qt::QueuedConnection);
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

}  // namespace onm
