/*
 * Draws the users window and turns its clicks and keys into calls on the user functions, which do
 * the reading, checking and writing. A user is loaded by the code in Text1 into the boxes, the
 * rights grid and the company list; edits stay in those widgets until KAYDET_Click gathers them
 * into one record. Text6 and surum_ tie the widgets to the loaded row and must change together,
 * since a save takes an empty Text6 as a new user and otherwise compares surum_ with the stored
 * state. liste_ says which list GRID1 shows and is set before GRID1YENILE runs.
 */
#include "admin/KULLANICILAR.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>

#include "admin/PencereParcalari.h"
#include "admin/SirketIslemleri.h"
#include "admin/YonetimKancalari.h"
#include "admin/YonetimYetkisi.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "platform/db/Baglanti.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/ListeKutusu.h"
#include "platform/widgets/StyleButon.h"

namespace onm {
namespace {

const QString SilmeOnayi = QStringLiteral("Dikkat Kayıt Silinexektir");
const QString OnayBasligi = QStringLiteral("Onay");
const QString CikarmaOnayi =
    QStringLiteral("Seçilen Kullanıcı Sistemden Çıkarılacaktır Eminmisiniz?");
const QString SirketZatenVar = QStringLiteral("Belirtilen Şirket Zaten Tanımlı");
const QString KayitYokMesaji = QStringLiteral("Kayıt Bulunamadı");
constexpr int YardimBaglami = 1120;
const QColor Gri(0xC0, 0xC0, 0xC0);

QTableWidget* izgara(QWidget* ust, const char* ad, float sol, float tepe, float en, float boy) {
    auto* g = denetim<QTableWidget>(ust, ad, sol, tepe, en, boy);
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    return g;
}

void sutunlar(QTableWidget* g, const QStringList& basliklar, std::initializer_list<float> enler) {
    g->setColumnCount(static_cast<int>(basliklar.size()));
    g->setHorizontalHeaderLabels(basliklar);
    int i = 0;
    for (float en : enler) {
        g->setColumnWidth(i++, twipPiksel(en));
    }
}

// Runs a step that reads the database and shows a VeriHatasi instead of letting it escape into
// Qt's event loop. Whatever follows the failing call inside the step is skipped, and the caller
// carries on after it; other exception types pass through.
template <typename F>
void hataYakala(F&& is) {
    try {
        is();
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

}  // namespace

QPointer<KULLANICILAR> KULLANICILAR::ornek_;

KULLANICILAR::KULLANICILAR() {
    setObjectName(QStringLiteral("KULLANICILAR"));
    setWindowTitle(QStringLiteral("Kullanıcı Tanımları"));
    setAttribute(Qt::WA_DeleteOnClose);
    twipYaz(this, Kenar::Genislik, 11430);
    twipYaz(this, Kenar::Yukseklik, 7590);
    ornek_ = this;

    Image3 = surukleResmi(this, this, "Image3", 0, 0, 11430, 7590);
    Frames3 = cerceve(this, "Frames3", QStringLiteral("Kullanıcı Tanımları ve Güvenlik İzinleri"),
                      0, 0, 11415, 735);
    KAYDET = dugme(Frames3, "KAYDET", QStringLiteral("Kaydet"), 120, 285);
    YENI = dugme(Frames3, "YENI", QStringLiteral("Yeni"), 1440, 285);
    Sil_ = dugme(Frames3, "Sil_", QStringLiteral("Sil"), 2760, 285);
    CIK = dugme(Frames3, "CIK", QStringLiteral("Çıkış"), 4080, 285);
    StyleButon2 = dugme(Frames3, "StyleButon2", QStringLiteral("Yardım"), 5400, 285);
    xxx = dugme(Frames3, "xxx", QStringLiteral("X"), 10980, 60, 375, 255);

    Frames2 = cerceve(this, "Frames2", QStringLiteral("Mevcut Kullanıcılar"), 0, 780, 4215, 4455);
    GRID1 = izgara(Frames2, "GRID1", 120, 360, 3975, 3615);
    GRID1->setSelectionBehavior(QAbstractItemView::SelectRows);
    Text5 = kutu(Frames2, "Text5", 120, 4020, 3975);
    Text5->setEnabled(false);

    Frames4 = cerceve(this, "Frames4", QStringLiteral("Bağlı Kullanıcılar"), 0, 5280, 4215, 2295);
    connectedlist = denetim<QListWidget>(Frames4, "connectedlist", 120, 360, 3975, 1335);
    StyleButon3 = dugme(Frames4, "StyleButon3", QStringLiteral("Yenile"), 120, 1800);

    Frames1 = cerceve(this, "Frames1", QStringLiteral("Kullanıcı Bilgileri ve İzinler"), 4260, 780,
                      7155, 6795);
    // The reference member lets the loop below fill the window's own pointers: assigning a.kutu
    // for the first entry sets Text1.
    struct Alan {
        QLineEdit*& kutu;
        const char* ad;
        const char* etiket;
        int uzunluk;
    };
    const Alan alanlar[] = {
        {Text1, "Text1", "Kullanıcı Kodu", 3}, {Text2, "Text2", "Kullanıcı Adı", 20},
        {Text7, "Text7", "Adı Soyadı", 30},    {Text3, "Text3", "Şifre", 20},
        {Text4, "Text4", "Şifre Onay", 20},    {Text8, "Text8", "E-mail Bilgisi", 30},
    };
    float tepe = 360;
    for (const Alan& a : alanlar) {
        etiket(Frames1, QString::fromUtf8(a.etiket), 120, tepe + 30, 1455);
        a.kutu = kutu(Frames1, a.ad, 1620, tepe, 1935, a.uzunluk);
        odaktaSec(a.kutu);
        tepe += 360;
    }
    Text1->setReadOnly(true);
    Text3->setEchoMode(QLineEdit::Password);
    Text4->setEchoMode(QLineEdit::Password);
    // Six rows of 360 starting at 360 leave tepe at 2520, so the department lands right under the
    // last text box.
    etiket(Frames1, QStringLiteral("Departman"), 120, tepe + 30, 1455);
    Combo1 = denetim<QComboBox>(Frames1, "Combo1", 1620, tepe, 1935, 315);
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    odaktaSec(Combo1->lineEdit());
    Check3 = denetim<QCheckBox>(Frames1, "Check3", 120, 2940, 1800, 315);
    Check3->setText(QStringLiteral("Admin Yetkisi"));
    Check1 = denetim<QCheckBox>(Frames1, "Check1", 1980, 2940, 1575, 315);
    Check1->setText(QStringLiteral("Aktiflik Durumu"));
    DC = dugme(Frames1, "DC", QStringLiteral("Kullanıcıyı Sistemden Çıkar"), 120, 3360, 3435);
    // Save, delete and disconnect take the code from here, not from Text1, so a code that is shown
    // but was not found is not taken for a loaded user.
    Text6 = kutu(Frames1, "Text6", 120, 3360, 100);
    Text6->hide();

    etiket(Frames1, QStringLiteral("İzin Verilen Şirket Hesapları"), 120, 3900, 3435);
    SIRKETCOMBO = denetim<QComboBox>(Frames1, "SIRKETCOMBO", 120, 4200, 2055, 315);
    otoTamamlaBagla(SIRKETCOMBO);
    odaktaSec(SIRKETCOMBO->lineEdit());
    StyleButon4 = dugme(Frames1, "StyleButon4", QStringLiteral("Ekle"), 2235, 4200, 615, 315);
    StyleButon5 = dugme(Frames1, "StyleButon5", QStringLiteral("Sil"), 2925, 4200, 615, 315);
    SIRKETLER = denetim<QListWidget>(Frames1, "SIRKETLER", 120, 4620, 3435, 2040);

    etiket(Frames1, QStringLiteral("İzin Verilen Modüller"), 3720, 120, 2175);
    Check2 = denetim<QCheckBox>(Frames1, "Check2", 6180, 360, 255, 255);
    Check4 = denetim<QCheckBox>(Frames1, "Check4", 6450, 360, 255, 255);
    GRID2 = izgara(Frames1, "GRID2", 3720, 600, 3315, 6075);

    connect(KAYDET, &StyleButon::clicked, this, &KULLANICILAR::KAYDET_Click);
    connect(YENI, &StyleButon::clicked, this, &KULLANICILAR::YENI_Click);
    connect(Sil_, &StyleButon::clicked, this, &KULLANICILAR::Sil__Click);
    connect(CIK, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
    connect(xxx, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
    connect(StyleButon2, &StyleButon::clicked, this,
            [] { yonetimKancalari().yardimGoster(YardimBaglami); });
    connect(GRID2, &QTableWidget::cellClicked, this, &KULLANICILAR::GRID2_Click);
    connect(GRID1, &QTableWidget::cellDoubleClicked, this,
            [this](int satir, int) { satiriYukle(satir); });
    connect(Check2, &QCheckBox::clicked, this, &KULLANICILAR::Check2_Click);
    connect(Check4, &QCheckBox::clicked, this, &KULLANICILAR::Check4_Click);
    connect(StyleButon4, &StyleButon::clicked, this, &KULLANICILAR::StyleButon4_Click);
    connect(StyleButon5, &StyleButon::clicked, this, &KULLANICILAR::StyleButon5_Click);
    connect(StyleButon3, &StyleButon::clicked, this, &KULLANICILAR::StyleButon3_Click);
    connect(DC, &StyleButon::clicked, this, &KULLANICILAR::DC_Click);
    GRID1->installEventFilter(this);
    Text1->installEventFilter(this);
    etkinlesinceCalistir(this, [this] { Activate(); });
}

KULLANICILAR::~KULLANICILAR() = default;

// Load must succeed before a new window is shown; a failed one is deleted, which also empties
// ornek_, so the next call starts afresh.
KULLANICILAR* KULLANICILAR::ac() {
    if (ornek_ != nullptr) {
        pencereyiGoster(ornek_);
        return ornek_;
    }
    auto* pencere = new KULLANICILAR;
    if (!pencere->Load()) {
        delete pencere;
        return nullptr;
    }
    pencereyiGoster(pencere);
    return pencere;
}

KULLANICILAR* KULLANICILAR::acik() {
    return ornek_;
}

void KULLANICILAR::yetkiUygula(int cevap) {
    const bool yazabilir = cevap != 2;
    for (StyleButon* d : {KAYDET, Sil_, YENI}) {
        d->setEnabled(yazabilir);
    }
}

// Fills the window once, before it is shown. It returns false when no session is open; a database
// error is shown and still gives true, with the part that failed left unfilled.
bool KULLANICILAR::Load() {
    if (!oturumAcik()) {
        return false;
    }
    for (QTableWidget* g : {GRID1, GRID2}) {
        yonetimKancalari().tekerlek(this, g);
    }
    SIRKETCOMBO->clear();
    try {
        SIRKETCOMBO->addItems(sirketKodlari());
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
    DC->setEnabled(false);
    hataYakala([this] {
        const QStringList anahtarlar = modulAdlari();
        // Columns and rows must exist before setItem, which cannot place a cell outside the grid's
        // size. The names in column 0 then serve as the keys for reading and saving the rights.
        sutunlar(GRID2, {QStringLiteral("Modül Adı"), QStringLiteral("O"), QStringLiteral("Y")},
                 {2600, 260, 260});
        // The name column gives up the room the scroll bar takes, so "Y" is never cut off.
        GRID2->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
        GRID2->setRowCount(static_cast<int>(anahtarlar.size()));
        for (int i = 0; i < anahtarlar.size(); ++i) {
            GRID2->setItem(i, 0, new QTableWidgetItem(anahtarlar[i]));
        }
        tumSutun(1, true);
        tumSutun(2, true);
        liste_ = {ListeTuru::Acilis, QString()};
        GRID1YENILE();
        GRID1DZYN();
    });
    return true;
}

void KULLANICILAR::Activate() {
    Text2->setFocus();
}

// Redraws the user list from liste_. The query runs before the grid is touched, so if it throws,
// the rows shown so far stay. setItem deletes the item it replaces, and the grey background marks
// users whose login is barred.
void KULLANICILAR::GRID1YENILE() {
    const QList<KullaniciSatiri> satirlar = kullanicilariListele(liste_);
    GRID1->setColumnCount(3);
    GRID1->setRowCount(static_cast<int>(satirlar.size()));
    for (int i = 0; i < satirlar.size(); ++i) {
        const KullaniciSatiri& s = satirlar[i];
        const QString metinler[] = {s.kod, s.ad, s.adiSoyadi};
        for (int j = 0; j < 3; ++j) {
            auto* oge = new QTableWidgetItem(metinler[j]);
            oge->setBackground(s.kilitli ? Gri : QColor(Qt::white));
            GRID1->setItem(i, j, oge);
        }
    }
}

void KULLANICILAR::GRID1DZYN() {
    sutunlar(GRID1,
             {QStringLiteral("Kod"), QStringLiteral("Kullanıcı Adı"), QStringLiteral("Adı Soyadı")},
             {800, 1500, 1500});
}

bool KULLANICILAR::hakVar(int satir, int sutun) const {
    return hucre(GRID2, satir, sutun) == QLatin1String(".");
}

void KULLANICILAR::hakYaz(int satir, int sutun, bool var) {
    // The marker is what the save reads; white, so that only the picture shows.
    auto* oge = new QTableWidgetItem(var ? QStringLiteral(".") : QString());
    oge->setForeground(Qt::white);
    oge->setIcon(isaretIkonu(var));
    GRID2->setItem(satir, sutun, oge);
}

void KULLANICILAR::tumSutun(int sutun, bool var) {
    for (int i = 0; i < GRID2->rowCount(); ++i) {
        hakYaz(i, sutun, var);
    }
}

// Loads the user whose code stands in Text1. When the code is not found, Text6 and surum_ end up
// empty, so a following save inserts a new user instead of updating one.
void KULLANICILAR::kullaniciYukle() {
    hataYakala([this] {
        const QString kod = Text1->text();
        // The version and what the boxes show, as of one moment.
        const TutarliOkuma tutarli(sistemVeritabani());
        const std::optional<KullaniciBilgisi> k = kullaniciOku(kod);
        surum_ = k ? kullaniciSurumu(kod) : QString();
        // A password is never shown: the boxes take a new one only.
        Text3->clear();
        Text4->clear();
        if (!k) {
            DC->setEnabled(false);
            Text2->clear();
            Text6->clear();
            Check3->setChecked(false);
        } else {
            Text2->setText(k->ad);
            Text6->setText(k->kod);
            Text7->setText(k->adiSoyadi);
            Text8->setText(k->email);
            metniGoster(Combo1, k->departman);
            Check3->setChecked(k->yonetici);
            Check1->setChecked(k->girebilir);
            DC->setEnabled(true);
        }
        // The keys come from the grid itself and yetkileriOku answers in the same order with one
        // entry per key, so entry i belongs to row i: keys A and B with only B stored give row 0
        // no rights and row 1 its own.
        QStringList anahtarlar;
        for (int i = 0; i < GRID2->rowCount(); ++i) {
            anahtarlar << hucre(GRID2, i, 0);
        }
        const QList<Yetki> yetkiler = yetkileriOku(kod, anahtarlar);
        for (int i = 0; i < yetkiler.size(); ++i) {
            hakYaz(i, 1, yetkiler[i].okuma);
            hakYaz(i, 2, yetkiler[i].yazma);
        }
        SIRKETLER->clear();
        SIRKETLER->addItems(sirketleriOku(kod));
    });
}

// Clearing Text6 and surum_ together makes the next save an insert. A new user starts able to log
// in, not an administrator, with each listed module readable and writable until cells are changed.
void KULLANICILAR::YENI_Click() {
    for (QLineEdit* k : {Text1, Text2, Text3, Text4, Text6, Text7, Text8}) {
        k->clear();
    }
    metniGoster(Combo1, QString());
    surum_.clear();
    DC->setEnabled(false);
    Check1->setChecked(true);
    Check3->setChecked(false);
    SIRKETLER->clear();
    tumSutun(1, true);
    tumSutun(2, true);
}

// Gathers the whole window into one record, because the save replaces all rights and companies of
// the user with the ones sent. A refused or failed save gives no code and leaves the widgets as
// they are, so the entry can be corrected and saved again.
void KULLANICILAR::KAYDET_Click() {
    KullaniciKaydi k;
    k.yukluKod = Text6->text();
    k.surum = surum_;
    k.bilgi = {Text1->text(),         Text2->text(),       Text7->text(),      Text8->text(),
               Combo1->currentText(), Check3->isChecked(), Check1->isChecked()};
    k.sifre = Text3->text();
    k.sifreOnay = Text4->text();
    for (int i = 0; i < GRID2->rowCount(); ++i) {
        k.yetkiler.append({hucre(GRID2, i, 0), hakVar(i, 1), hakVar(i, 2)});
    }
    for (int i = 0; i < SIRKETLER->count(); ++i) {
        k.sirketler << SIRKETLER->item(i)->text();
    }
    QString surum;
    const std::optional<QString> kod = kullaniciKaydet(k, &surum);
    if (!kod) {
        return;
    }
    // The save changed the stored user, so the old version no longer matches; without the new one,
    // the next save of this user would look like a conflict.
    surum_ = surum;
    // The saved user stays loaded: a second save rewrites it.
    Text1->setText(*kod);
    Text6->setText(*kod);
    Text3->clear();
    Text4->clear();
    DC->setEnabled(true);
    hataYakala([this] {
        // The list is filtered by the search text before the box is cleared, so the rows of that
        // search stay while the next key starts a new one.
        liste_ = {ListeTuru::Arama, Text5->text()};
        GRID1YENILE();
    });
    Text5->clear();
}

// Deletes the loaded user after a question, then lists the active users and loads the first of
// them, so that Text6 and surum_ no longer belong to the deleted row.
void KULLANICILAR::Sil__Click() {
    if (!yonetimKancalari().soruSor(SilmeOnayi, OnayBasligi)) {
        return;
    }
    if (!kullaniciSil(Text6->text(), surum_)) {
        return;
    }
    hataYakala([this] {
        liste_ = {ListeTuru::Silme, QString()};
        GRID1YENILE();
    });
    Text1->setText(hucre(GRID1, 0, 0));
    Text1->setFocus();
    kullaniciYukle();
}

void KULLANICILAR::GRID2_Click(int satir, int sutun) {
    if (sutun != 1 && sutun != 2) {
        return;
    }
    // hakYaz puts a new item into the cell, so the alignment has to be set afterwards, on that new
    // item.
    hakYaz(satir, sutun, !hakVar(satir, sutun));
    GRID2->item(satir, sutun)->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void KULLANICILAR::Check2_Click() {
    tumSutun(1, Check2->isChecked());
}

void KULLANICILAR::Check4_Click() {
    tumSutun(2, Check4->isChecked());
    if (GRID2->rowCount() > 0) {
        GRID2->setCurrentCell(0, 1);
    }
}

// Adds to the list in the window only; the link is stored by the next save. Codes are compared
// exactly, so "A1" and "a1" count as two.
void KULLANICILAR::StyleButon4_Click() {
    const QString sirket = SIRKETCOMBO->currentText().trimmed();
    if (sirket.isEmpty()) {
        return;
    }
    if (!SIRKETLER->findItems(sirket, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty()) {
        mesajGoster(SirketZatenVar);
        return;
    }
    SIRKETLER->addItem(sirket);
}

void KULLANICILAR::StyleButon5_Click() {
    QListWidgetItem* secili = SIRKETLER->currentItem();
    if (secili == nullptr || !secili->isSelected()) {
        mesajGoster(KayitYokMesaji);
        return;
    }
    // Deleting the item also takes it out of the list widget; the stored link goes with the next
    // save.
    delete secili;
}

void KULLANICILAR::StyleButon3_Click() {
    // Cleared first, so a failed read leaves an empty list rather than names that may be out of
    // date.
    connectedlist->clear();
    hataYakala([this] { connectedlist->addItems(bagliKullanicilar()); });
}

void KULLANICILAR::DC_Click() {
    if (!yonetimKancalari().soruSor(CikarmaOnayi, QString())) {
        return;
    }
    // The disconnect changes the stored row, so surum_ goes in and, if it was still current, comes
    // back as the new version for a later save.
    if (kullaniciyiCikar(Text6->text(), &surum_)) {
        // The login is barred now: a later save keeps it so unless the box is ticked again.
        Check1->setChecked(false);
    }
}

// Ignores a row outside the list, such as the -1 that currentRow gives when no cell is current.
// Text1 must be set before kullaniciYukle, which takes the code from there.
void KULLANICILAR::satiriYukle(int satir) {
    if (satir < 0 || satir >= GRID1->rowCount()) {
        return;
    }
    Text1->setText(hucre(GRID1, satir, 0));
    Text5->clear();
    Text1->setFocus();
    kullaniciYukle();
}

// Treats a key pressed in GRID1 as an edit of the search text and runs the search again after it.
// With "ka" in Text5, "s" gives "kas" and Backspace gives "ka" again. When Enter loads a row,
// Text5 is emptied on the way, so the search that follows has no text.
void KULLANICILAR::aramaTusu(int tus, const QString& metin) {
    if (tus == Qt::Key_Backspace) {
        // chopped needs a count no larger than the text, hence 0 for an empty one.
        Text5->setText(Text5->text().chopped(Text5->text().isEmpty() ? 0 : 1));
    } else if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
        satiriYukle(GRID1->currentRow());
    } else if (!metin.isEmpty() && metin.at(0).unicode() > 31) {
        // Codes up to 31 are control characters such as Tab (9) and Escape (27); they leave the
        // text as it is.
        Text5->setText(Text5->text() + metin);
    }
    liste_ = {ListeTuru::Arama, Text5->text()};
    hataYakala([this] {
        GRID1YENILE();
        GRID1DZYN();
    });
}

bool KULLANICILAR::eventFilter(QObject* nesne, QEvent* olay) {
    if (olay->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(nesne, olay);
    }
    auto* tus = static_cast<QKeyEvent*>(olay);
    if (nesne == GRID1) {
        const bool gezinme = tus->key() == Qt::Key_Up || tus->key() == Qt::Key_Down ||
                             tus->key() == Qt::Key_PageUp || tus->key() == Qt::Key_PageDown;
        // Returning false lets the grid move its current row; other keys are consumed here, so the
        // grid's own keyboard search does not see them.
        if (gezinme) {
            return false;
        }
        aramaTusu(tus->key(), tus->text());
        return true;
    }
    if (nesne == Text1 && (tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter)) {
        kullaniciYukle();
        return true;
    }
    return QWidget::eventFilter(nesne, olay);
}

}  // namespace onm
