/*
 * Runs an editor for print layouts: the grid lists the rows of one layout, and the boxes above it
 * hold the row being edited. A change of the layout name refills the grid through FILTRELE, and a
 * click on a row copies it into the boxes with its id and version. Saving and deleting pass that
 * id and version on, so a row changed since it was read is refused, and the grid is then read
 * again. An empty id in the hidden TxtId makes the next save add a row.
 */
#include "documents/invoice/FORMDIZAYN.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>

#include "admin/PencereParcalari.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/Yetki.h"
#include "documents/EvrakKancalari.h"
#include "documents/Ondalik.h"
#include "documents/invoice/Dizaynlar.h"
#include "platform/db/Baglanti.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/ListeKutusu.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/TusGonder.h"
#include "shell/FORMAC.h"
#include "shell/Tekerlek.h"
#include "shell/Yerlesim.h"

namespace onm {
namespace {

const QString SilmeSorusu = QStringLiteral("Seçilen Dizayn satırı Silinecektir. Devam edilsin mi?");
const QString GecerliDeger = QStringLiteral("Lütfen Geçerli Değer Giriniz.");

QSqlDatabase sirket() {
    return Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
}

struct Sutun {
    const char* baslik;
    int genislik;
    Qt::Alignment hiza;
};

// Widths are in twips, and GRD1DZN hides a column of width 0, so the id stays readable in the grid
// without being seen. The order must match the cell numbers in FILTRELE and satirSecildi.
const Sutun sutunlar[] = {
    {"ID", 0, Qt::AlignCenter},       {"Alan Adı", 5970, Qt::AlignLeft | Qt::AlignVCenter},
    {"Dikey", 1030, Qt::AlignCenter}, {"Yatay", 1030, Qt::AlignCenter},
    {"", 280, Qt::AlignCenter},
};

// The editable flag is left out, so a cell can be picked but its row changes only through the
// boxes and KAYDET.
QTableWidgetItem* oge(const QString& metin, int sutun) {
    auto* o = new QTableWidgetItem(metin);
    o->setTextAlignment(sutunlar[sutun].hiza);
    o->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return o;
}

}  // namespace

FORMDIZAYN::FORMDIZAYN() {
    setObjectName(QStringLiteral("FORMDIZAYN"));
    setWindowTitle(QStringLiteral("Form Dizayn Editörü"));
    // Closing destroys the window, so it has to be created with new and not used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    twipYaz(this, Kenar::Genislik, 10170);
    twipYaz(this, Kenar::Yukseklik, 7600);
    Frames1 = cerceve(this, "Frames1", QStringLiteral("Form Dizayn Editörü"), 0, 0, 10170, 7600);
    YENI = dugme(Frames1, "YENI", QStringLiteral("Yeni"), 120, 480, 1455, 495);
    KAYDET = dugme(Frames1, "KAYDET", QStringLiteral("Kaydet"), 1680, 480, 1455, 495);
    Sil_ = dugme(Frames1, "Sil_", QStringLiteral("Sil"), 3240, 480, 1455, 495);
    CIK = dugme(Frames1, "CIK", QStringLiteral("Çıkış"), 4800, 480, 1455, 495);
    xxx = dugme(Frames1, "xxx", QStringLiteral("X"), 9720, 90, 330, 300);
    etiket(Frames1, QStringLiteral("Form Adı"), 120, 1200, 3000);
    CmbDzyn = denetim<QComboBox>(Frames1, "CmbDzyn", 120, 1440, 5800, 315);
    CmbDzyn->setEditable(true);
    otoTamamlaBagla(CmbDzyn);
    etiket(Frames1, QStringLiteral("Alan Adı"), 120, 2040, 3000);
    TxtAln = kutu(Frames1, "TxtAln", 120, 2280, 5850);
    etiket(Frames1, QStringLiteral("Dikey"), 6090, 2040, 1000);
    CmbDky = denetim<QComboBox>(Frames1, "CmbDky", 6090, 2280, 1000, 315);
    CmbDky->setEditable(true);
    CmbDky->setInsertPolicy(QComboBox::NoInsert);
    CmbDky->setCompleter(nullptr);
    for (char c = 'A'; c <= 'U'; ++c) {
        CmbDky->addItem(QString(QChar(c)));
    }
    // The box is editable, so these letters are an offer and other text can still be typed.
    CmbDky->addItems({"W", "X", "V", "Z"});
    metniGoster(CmbDky, QString());
    etiket(Frames1, QStringLiteral("Yatay"), 7150, 2040, 1000);
    TxtYty = kutu(Frames1, "TxtYty", 7150, 2280, 1000);
    ChkAct = denetim<QCheckBox>(Frames1, "ChkAct", 8280, 2350, 300, 255);
    TxtId = kutu(Frames1, "TxtId", 0, 0, 100);
    TxtId->hide();
    GRID1 = denetim<QTableWidget>(Frames1, "GRID1", 120, 2760, 9930, 4700);
    GRID1->setSelectionBehavior(QAbstractItemView::SelectRows);
    GRID1->setSelectionMode(QAbstractItemView::SingleSelection);
    GRID1->verticalHeader()->hide();
    for (QLineEdit* k : {TxtAln, TxtYty}) {
        odaktaSec(k);
    }
    for (QComboBox* k : {CmbDzyn, CmbDky}) {
        k->lineEdit()->installEventFilter(this);
    }
    // Leaving this box has to run yatayBirakildi, which eventFilter does on the FocusOut.
    TxtYty->installEventFilter(this);
    GRID1->installEventFilter(this);

    connect(YENI, &StyleButon::clicked, this, &FORMDIZAYN::YENI_Click);
    connect(KAYDET, &StyleButon::clicked, this, &FORMDIZAYN::KAYDET_Click);
    connect(Sil_, &StyleButon::clicked, this, &FORMDIZAYN::Sil_Click);
    connect(CIK, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
    connect(CmbDzyn, &QComboBox::editTextChanged, this, [this] { FILTRELE(); });
    connect(CmbDzyn, &QComboBox::activated, this, [this] { FILTRELE(); });
    connect(GRID1, &QTableWidget::cellClicked, this, [this] { satirSecildi(); });
}

FORMDIZAYN::~FORMDIZAYN() = default;

bool FORMDIZAYN::Load() {
    if (oturum().SirketBaglanti.bos()) {
        return false;
    }
    TEKERLEKBAGLA(this);
    FORMBOYUTLA(QStringLiteral("FORMDIZAYN"), this);
    try {
        // The first item added to an empty box becomes its text, which would run FILTRELE for a
        // layout nobody chose. With the signals held back, the call further down fills the grid
        // once.
        const QSignalBlocker sessiz(CmbDzyn);
        CmbDzyn->addItems(dizaynlar::adlar(sirket()));
        metniGoster(CmbDzyn, QString());
    } catch (const VeriHatasi& hata) {
        // A failed read of the names is only reported; the window still opens.
        HATAGOSTER(hata);
    }
    Frames1->setStil(oturum().TemaNo.toInt());
    FILTRELE();
    return true;
}

void FORMDIZAYN::yetkiUygula(int cevap) {
    // Anything below full rights turns the three buttons off. KAYDET_Click and Sil_Click check the
    // right again themselves.
    for (StyleButon* b : {YENI, KAYDET, Sil_}) {
        b->setEnabled(cevap == YetkiTam);
    }
}

void FORMDIZAYN::closeEvent(QCloseEvent* olay) {
    TEKERLEKBIRAK(this);
    QWidget::closeEvent(olay);
}

void FORMDIZAYN::FILTRELE() {
    try {
        // The rows are read before the grid is cleared, so a failed read leaves the old list and
        // its versions in place.
        const QVector<DizaynSatiri> satirlar =
            dizaynlar::satirlar(sirket(), CmbDzyn->currentText().trimmed());
        GRID1->clearContents();
        GRID1->setColumnCount(5);
        // Without rows one blank row stands under the headings.
        GRID1->setRowCount(qMax<int>(1, satirlar.size()));
        // Entry i belongs to grid row i, and satirSecildi looks the version up by row. Sorting the
        // grid would break that pairing.
        surumler_.clear();
        for (int i = 0; i < satirlar.size(); ++i) {
            const DizaynSatiri& s = satirlar[i];
            GRID1->setItem(i, 0, oge(s.id, 0));
            GRID1->setItem(i, 1, oge(s.alan, 1));
            GRID1->setItem(i, 2, oge(s.dikey, 2));
            GRID1->setItem(i, 3, oge(s.yatay, 3));
            // This text is an interim mark for GRD1DZN: a row with state 0 gets "0" here and ends
            // empty, while a row with 1 or null is empty here and ends as ".".
            GRID1->setItem(i, 4, oge(s.basilir() ? QString() : QStringLiteral("0"), 4));
            surumler_ << s.surum;
        }
        GRD1DZN();
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

// Expects rows fresh from FILTRELE. An empty mark reads as printed, so a second run over the same
// rows would tick the unprinted ones.
void FORMDIZAYN::GRD1DZN() {
    GRID1->setColumnCount(5);
    for (int i = 0; i < 5; ++i) {
        auto* baslik = new QTableWidgetItem(QString::fromUtf8(sutunlar[i].baslik));
        baslik->setTextAlignment(sutunlar[i].hiza);
        GRID1->setHorizontalHeaderItem(i, baslik);
        GRID1->setColumnHidden(i, sutunlar[i].genislik == 0);
        if (sutunlar[i].genislik > 0) {
            GRID1->setColumnWidth(i, twipPiksel(static_cast<float>(sutunlar[i].genislik)));
        }
    }
    // The tick column: a white "." marks a printed row for the click without showing.
    for (int satir = 0; satir < GRID1->rowCount(); ++satir) {
        QTableWidgetItem* o = GRID1->item(satir, 4);
        if (o == nullptr) {
            o = oge(QString(), 4);
            GRID1->setItem(satir, 4, o);
        }
        const bool isaretli = o->text() != QLatin1String("0");
        o->setText(isaretli ? QStringLiteral(".") : QString());
        o->setForeground(Qt::white);
        o->setIcon(isaretIkonu(isaretli));
    }
}

void FORMDIZAYN::satirSecildi() {
    const int satir = GRID1->currentRow();
    const QString id = hucre(GRID1, satir, 0);
    // The blank row shown for an empty layout has no id, so a click on it leaves the boxes as they
    // are.
    if (satir < 0 || id.isEmpty()) {
        return;
    }
    TxtId->setText(id);
    // The version is kept from the time the list was read, not fetched now, so that a change made
    // by someone else in between is noticed on saving.
    surum_ = surumler_.value(satir);
    TxtAln->setText(hucre(GRID1, satir, 1));
    metniGoster(CmbDky, hucre(GRID1, satir, 2));
    TxtYty->setText(hucre(GRID1, satir, 3));
    ChkAct->setChecked(hucre(GRID1, satir, 4) == QLatin1String("."));
}

// Clearing the id turns the next save into an added row, and the old version goes with it. The
// layout name stays, so several rows can be added to one layout in turn.
void FORMDIZAYN::YENI_Click() {
    TxtId->clear();
    surum_.clear();
    metniGoster(CmbDky, QString());
    TxtAln->clear();
    TxtYty->clear();
    ChkAct->setChecked(false);
}

void FORMDIZAYN::KAYDET_Click() {
    if (pencereYetkisi(this) != YetkiTam) {
        return;
    }
    if (!kayitBasarili([this](const QSqlDatabase& db) -> std::optional<QString> {
            // The column letter and the row number are joined into one position, so "J" and "40"
            // are stored as "J40".
            return dizaynlar::kaydet(db, TxtId->text().trimmed(), CmbDzyn->currentText().trimmed(),
                                     TxtAln->text().trimmed(),
                                     CmbDky->currentText().trimmed() + TxtYty->text().trimmed(),
                                     ChkAct->isChecked(), surum_);
        })) {
        return;
    }
    mesajGoster(QStringLiteral("Kayıt İşlemi Tamamlandı."));
    FILTRELE();
    // The focus moves before the boxes are cleared. If it stood in TxtYty, yatayBirakildi then
    // checks the number just saved and not an emptied box.
    YENI->setFocus();
    YENI_Click();
}

void FORMDIZAYN::Sil_Click() {
    // The right is tested first, so a user without it is not asked the question.
    if (pencereYetkisi(this) != YetkiTam || !evrakKancalari().soruSor(SilmeSorusu) ||
        TxtId->text().trimmed().isEmpty()) {
        return;
    }
    if (!kayitBasarili([this](const QSqlDatabase& db) -> std::optional<QString> {
            return dizaynlar::sil(db, TxtId->text().trimmed(), surum_);
        })) {
        return;
    }
    // The row is gone: a save of what the boxes hold is no save over another's.
    surum_.clear();
    mesajGoster(QStringLiteral("Silme İşlemi Tamamlandı."));
    // The boxes, TxtId included, keep the deleted row's values until YENI or a click on another
    // row replaces them.
    FILTRELE();
}

// Text that does not read as a number is replaced by "1" after a message; a number is written back
// in its plain form, which is what KAYDET_Click appends to the letter.
void FORMDIZAYN::yatayBirakildi() {
    const std::optional<Ondalik> sayi = Ondalik::oku(TxtYty->text().trimmed());
    if (!sayi) {
        mesajGoster(GecerliDeger);
        TxtYty->setText(QStringLiteral("1"));
        return;
    }
    TxtYty->setText(sayi->duzMetin());
}

bool FORMDIZAYN::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == TxtYty && olay->type() == QEvent::FocusOut) {
        yatayBirakildi();
    } else if (nesne == GRID1 && olay->type() == QEvent::FocusIn) {
        tekerlek().TekerlekGrid = GRID1;
        const int satir = qMax(1, GRID1->verticalHeader()->defaultSectionSize());
        // The step is the count of rows that fit in the view: 300 pixels at 30 a row give 10. The
        // lower bound of 1 above keeps the division from meeting a zero height.
        tekerlek().TekerlekAdim = static_cast<double>(GRID1->viewport()->height()) / satir;
    } else if ((nesne == CmbDzyn->lineEdit() || nesne == CmbDky->lineEdit()) &&
               olay->type() == QEvent::FocusIn) {
        static_cast<QLineEdit*>(nesne)->selectAll();
    }
    // The event is passed on, so the widgets still do their own focus handling.
    return QWidget::eventFilter(nesne, olay);
}

}  // namespace onm
