/*
 * Collects expense invoice lines in a grid and posts them to the ledger together. The fields above
 * the grid make up one line; EKLE validates it through giderSatiriEkle and writes it to the grid,
 * and KAYIT later reads the grid back and hands the lines to giderleriKaydet. The grid itself is
 * the store of pending lines: they are packed from the top, and the first row with an empty date
 * ends them. The hidden box Kyt links the two halves: it holds the 1-based number of the row
 * loaded for correction, or nothing when the fields stand for a new line. Currency, rate and VAT
 * fields are read and written through para_, while this window handles the accounts, dates and
 * document number.
 */
#include "documents/journal/GIDERFATURASI.h"
#include "documents/journal/GunlukIzgarasi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QTableWidget>

#include "admin/PencereParcalari.h"
#include "cash/KasaParcalari.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/Yetki.h"
#include "ledger/GunlukIslem.h"
#include "ledger/ParaBlogu.h"
#include "platform/db/Baglanti.h"
#include "platform/db/VeriHatasi.h"
#include "platform/format/TurkceMetin.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/ListeKutusu.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/TarihKutusu.h"
#include "platform/widgets/Twip.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"
#include "shell/Yerlesim.h"
#include "statement/EkstreKancalari.h"

namespace onm {
namespace {

// Window size in twips; the frame and the grid are measured from it too.
constexpr float En = 11775;
constexpr float Boy = 7695;

using Sutun = IzgaraSutunu;
constexpr Qt::Alignment Sol = SolHiza;
constexpr Qt::Alignment Orta = OrtaHiza;
constexpr Qt::Alignment Sag = SagHiza;
// The order of the columns is a contract: satiraYaz, satirlar and satiriYukle address cells by
// position, so a column moved here must move in the first two as well.
const Sutun Sutunlar[] = {
    {"Tarih", 1200, Orta},      {"Gider Hesabı", 2000, Sol}, {"Cari Hesabı", 2000, Sol},
    {"Evrak No.", 1200, Orta},  {"Açıklama", 2000, Orta},    {"Tutar (YTL)", 1200, Sag},
    {"Tutar (USD)", 1200, Sag}, {"Tutar (EURO)", 1200, Sag}, {"P.Birim", 1000, Orta},
    {"Kur", 1200, Sag},         {"KDV Oranı", 1000, Orta},   {"KDV Tutar", 1200, Sag},
    {"Vade", 1200, Orta}};
// Must equal the number of entries in Sutunlar, since satiraYaz uses it to index both that array
// and its own list of texts.
constexpr int SutunSayisi = 13;

// Packs an account key into a form a grid cell can carry. A line without a key gives an invalid
// QVariant, which anahtarOku turns back into nullopt.
QVariant anahtar(const std::optional<HesapUclusu>& h) {
    return h ? QVariant(QVariantList{h->ana, h->grup, h->hesap}) : QVariant();
}

std::optional<HesapUclusu> anahtarOku(const QVariant& v) {
    const QVariantList d = v.toList();
    // An invalid or foreign value converts to an empty list, so anything but three parts means
    // that no account was chosen.
    if (d.size() != 3) {
        return std::nullopt;
    }
    return HesapUclusu{d[0].toInt(), d[1].toString(), d[2].toString()};
}

}  // namespace

GIDERFATURASI::GIDERFATURASI() {
    setObjectName(QStringLiteral("GIDERFATURASI"));
    setWindowTitle(QStringLiteral("Gider Faturası"));
    // Closing destroys the window, so a pointer to it must not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    twipYaz(this, Kenar::Genislik, En);
    twipYaz(this, Kenar::Yukseklik, Boy);
    denetimleriKur();
    tuslariKur();
}

// Builds the controls from the top down and connects them last. The order matters for para_, which
// is handed the currency and VAT boxes by pointer and so needs them to exist.
void GIDERFATURASI::denetimleriKur() {
    FRAMES1 = cerceve(this, "Frames1", QStringLiteral("Gider Faturaları"), 0, 0, En, Boy);
    KAYDET = dugme(FRAMES1, "KAYDET", QStringLiteral("Kaydet"), 120, 330, 1000);
    CIK = dugme(FRAMES1, "CIK", QStringLiteral("Çıkış"), 1170, 330, 1000);
    BtnHelp = dugme(FRAMES1, "BtnHelp", QStringLiteral("Yardım"), 2220, 330, 1000);
    xxx = dugme(FRAMES1, "xxx", QStringLiteral("X"), En - 500, 90, 375, 255);

    // Places a caption and returns the left edge for its box: a caption at 120 puts the box at
    // 1370.
    const auto alan = [&](float sol, float tepe, const char* metin) {
        etiket(FRAMES1, QString::fromUtf8(metin), sol, tepe + 30, 1200);
        return sol + 1250;
    };
    float t = 900;
    CmbBrc = tamamlayanListe(FRAMES1, "CmbBrc", alan(120, t, "Gider Hesabı"), t, 2300);
    CmbAlc = tamamlayanListe(FRAMES1, "CmbAlc", alan(120, t + 400, "Cari Hesap"), t + 400, 2300);
    TxtEvrNo = kutu(FRAMES1, "TxtEvrNo", alan(120, t + 800, "Evrak No."), t + 800, 1600, 30);
    DtTrh = tarihKutusu(FRAMES1, "DtTrh", alan(120, t + 1200, "Tarih"), t + 1200);
    DtVade = tarihKutusu(FRAMES1, "DtVade", alan(120, t + 1600, "Vade Tarihi"), t + 1600);

    CmbPrBrm = denetim<QComboBox>(FRAMES1, "CmbPrBrm", alan(3900, t, "Para Birimi"), t, 1215, 315);
    CmbPrBrm->addItems({QStringLiteral("YTL"), QStringLiteral("USD"), QStringLiteral("EURO")});
    TxtYtl = kutu(FRAMES1, "TxtYtl", alan(3900, t + 400, "Tutar YTL"), t + 400, 1600);
    TxtUsd = kutu(FRAMES1, "TxtUsd", alan(3900, t + 800, "Tutar USD"), t + 800, 1600);
    TxtEuro = kutu(FRAMES1, "TxtEuro", alan(3900, t + 1200, "Tutar EURO"), t + 1200, 1600);
    TxtKur = kutu(FRAMES1, "TxtKur", alan(3900, t + 1600, "Kur"), t + 1600, 1600);
    for (QLineEdit* k : {TxtYtl, TxtUsd, TxtEuro, TxtKur}) {
        k->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    TxtAck = kutu(FRAMES1, "TxtAck", alan(7200, t, "Açıklama"), t, 3000, 255);
    Check1 = denetim<QCheckBox>(FRAMES1, "Check1", alan(7200, t + 400, "KDV "), t + 400, 300, 255);
    CmbKdv =
        denetim<QComboBox>(FRAMES1, "CmbKdv", alan(7200, t + 800, "KDV Oranı"), t + 800, 1000, 315);
    CmbKdv->setEditable(true);
    TxtKdvTtr = kutu(FRAMES1, "TxtKdvTtr", alan(7200, t + 1200, "KDV Tutarı"), t + 1200, 1600);
    TxtKdvTtr->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    StyleButon3 = dugme(FRAMES1, "StyleButon3", QStringLiteral("Ekle"), 7200, t + 1600, 1000);
    StyleButon1 = dugme(FRAMES1, "StyleButon1", QStringLiteral("Temizle"), 8250, t + 1600, 1000);
    StyleButon4 = dugme(FRAMES1, "StyleButon4", QStringLiteral("Sil"), 9300, t + 1600, 1000);
    Kyt = kutu(FRAMES1, "Kyt", 120, t + 2000, 300);
    // Never shown to the user; it only remembers which grid row is being corrected.
    Kyt->hide();
    Bar = denetim<QProgressBar>(FRAMES1, "Bar", 3900, 2750, 3735, 225);
    Bar->hide();

    GRID1 = listeIzgarasi(FRAMES1, "GRID1", 120, 3000, En - 240, Boy - 3120);
    // The grid starts with one blank row, the end mark that satirlar and EKLE look for.
    GRID1->setRowCount(1);
    GRD1DZN();

    // The two account texts are passed as functions, so the block reads what the boxes hold at the
    // time it asks.
    para_ = new ParaBlogu(
        this, {CmbPrBrm, TxtKur, TxtYtl, TxtUsd, TxtEuro, Check1, CmbKdv, TxtKdvTtr},
        ParaPenceresi::Gider, [this] { return CmbBrc->currentText(); },
        [this] { return CmbAlc->currentText(); });

    connect(KAYDET, &StyleButon::clicked, this, [this] { KAYDET_Click(); });
    connect(StyleButon3, &StyleButon::clicked, this, [this] { EKLE(); });
    connect(StyleButon1, &StyleButon::clicked, this, [this] { temizle(); });
    connect(StyleButon4, &StyleButon::clicked, this, [this] { Sil_Click(); });
    connect(CIK, &StyleButon::clicked, this, [this] { CIK_Click(); });
    connect(xxx, &StyleButon::clicked, this, [this] { xxx_Click(); });
    connect(GRID1, &QTableWidget::cellClicked, this, [this](int r, int) { satiriYukle(r); });
}

// Chains the tab order pair by pair and puts the event filter on the boxes that enterIle knows.
// The date boxes and Check1 are in the tab order but not filtered, so Enter and the arrow keys
// keep their own meaning there.
void GIDERFATURASI::tuslariKur() {
    QWidget* onceki = CmbBrc;
    for (QWidget* w : std::initializer_list<QWidget*>{
             CmbAlc, TxtEvrNo, DtTrh, DtVade, CmbPrBrm, TxtYtl, TxtUsd, TxtEuro, TxtKur, TxtAck,
             Check1, CmbKdv, TxtKdvTtr, StyleButon3, StyleButon4, GRID1}) {
        setTabOrder(onceki, w);
        onceki = w;
    }
    for (QWidget* w :
         std::initializer_list<QWidget*>{CmbBrc, CmbAlc, TxtEvrNo, CmbPrBrm, TxtYtl, TxtUsd,
                                         TxtEuro, TxtKur, TxtAck, CmbKdv, TxtKdvTtr}) {
        w->installEventFilter(this);
    }
    for (QLineEdit* k : {TxtEvrNo, TxtYtl, TxtUsd, TxtEuro, TxtKur, TxtAck, TxtKdvTtr}) {
        odaktaSec(k);
    }
}

// Returns false without a company connection, before anything is read. A failure to read the VAT
// rates is only reported, and the window still opens.
bool GIDERFATURASI::Load() {
    if (oturum().SirketBaglanti.bos()) {
        return false;
    }
    FRAMES1->setStil(oturum().TemaNo.trimmed().toInt());
    FORMBOYUTLA(objectName(), this);
    tekerlegeBagla(this);
    GRD1DZN();
    try {
        // Qualified because the member of the same name would otherwise hide the free function.
        onm::listeyiDoldur(CmbKdv, kdvOranlari(gunlukSirketi()));
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
    temizle();
    para_->dovizSec(QStringLiteral("YTL"));
    yetkiUygula(pencereYetkisi(this));
    return true;
}

// Anything below full rights disables saving, adding and deleting. EKLE and Sil_Click test their
// button's state again, because EKLE is also reached by the Enter key.
void GIDERFATURASI::yetkiUygula(int cevap) {
    for (StyleButon* d : {KAYDET, StyleButon3, StyleButon4}) {
        d->setEnabled(cevap == YetkiTam);
    }
}

void GIDERFATURASI::GRD1DZN() {
    sutunlariDuzenle(GRID1, Sutunlar, SutunSayisi);
}

void GIDERFATURASI::listeyiDoldur(QComboBox* kutu) {
    // Each list is read once, on its box's first focus.
    if (kutu->count() > 0) {
        return;
    }
    try {
        const QSqlDatabase db = gunlukSirketi();
        const auto liste = kutu == CmbBrc ? giderHesaplari(db) : cariHesaplar(db);
        QList<KasaHesabi> hesaplar;
        for (const GiderHesabi& h : liste) {
            hesaplar.push_back({h.uclu.ana, h.uclu.grup, h.uclu.hesap, h.metin});
        }
        // Filling the list may disturb the text in the box, so it is kept aside and put back.
        const QString metin = kutu->currentText();
        hesaplariDoldur(kutu, hesaplar);
        metniGoster(kutu, metin);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

// Runs as an account box loses focus. An empty box is accepted; a text that matches no account is
// reported and cleared, so a mistyped name does not stay in the line.
void GIDERFATURASI::hesabiDenetle(QComboBox* kutu) {
    if (kutu->currentText().isEmpty() || kutununHesabi(kutu)) {
        return;
    }
    mesajGoster(GiderMesaji::HesapBulunamadi);
    metniGoster(kutu, QString());
}

// Moves the focus along the typing path, which differs from the tab order: it passes over the date
// boxes and goes to the one amount box of the chosen currency. The last step adds the line.
void GIDERFATURASI::enterIle(QWidget* w) {
    if (w == CmbBrc) {
        CmbAlc->setFocus();
    } else if (w == CmbAlc) {
        TxtEvrNo->setFocus();
    } else if (w == TxtEvrNo) {
        CmbPrBrm->setFocus();
    } else if (w == CmbPrBrm) {
        // The currency's rule runs as the list is left, and only for a currency chosen anew.
        para_->dovizKutusunuAc();
        // Any currency other than USD and EURO leads to the YTL box.
        QLineEdit* k = CmbPrBrm->currentText() == QLatin1String("USD")    ? TxtUsd
                       : CmbPrBrm->currentText() == QLatin1String("EURO") ? TxtEuro
                                                                          : TxtYtl;
        k->setFocus();
    } else if (w == TxtYtl || w == TxtUsd || w == TxtEuro) {
        TxtKur->setFocus();
    } else if (w == TxtKur) {
        TxtAck->setFocus();
    } else if (w == TxtAck) {
        // With the VAT rate box disabled there is nothing left to type, so the description is the
        // last field and Enter adds the line.
        if (CmbKdv->isEnabled()) {
            CmbKdv->setFocus();
        } else {
            EKLE();
        }
    } else if (w == CmbKdv) {
        TxtKdvTtr->setFocus();
    } else if (w == TxtKdvTtr) {
        EKLE();
    }
}

// Serves the filtered boxes: the account lists are read on focus and checked on leaving, and Enter
// and the arrow keys walk between the fields.
bool GIDERFATURASI::eventFilter(QObject* nesne, QEvent* olay) {
    auto* w = qobject_cast<QWidget*>(nesne);
    if (olay->type() == QEvent::FocusIn && (nesne == CmbBrc || nesne == CmbAlc)) {
        listeyiDoldur(static_cast<QComboBox*>(nesne));
    }
    if (olay->type() == QEvent::FocusOut && (nesne == CmbBrc || nesne == CmbAlc)) {
        hesabiDenetle(static_cast<QComboBox*>(nesne));
    }
    if (olay->type() == QEvent::KeyPress && w) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        // In the two VAT boxes the arrow keys are left to the box itself.
        const bool okYok = w == CmbKdv || w == TxtKdvTtr;
        if (enterMi(olay) || (tus == Qt::Key_Right && !okYok)) {
            enterIle(w);
            // Enter is consumed here, while the right arrow moves the focus and is still passed on
            // to the box.
            return enterMi(olay);
        }
        if (tus == Qt::Key_Left && !okYok && w != CmbBrc) {
            // The way back mirrors enterIle, except that the rate box returns to the currency list
            // rather than to an amount. The last case is the description box, which goes back to
            // the rate.
            QWidget* geri = w == CmbAlc                  ? static_cast<QWidget*>(CmbBrc)
                            : w == TxtEvrNo              ? static_cast<QWidget*>(CmbAlc)
                            : w == CmbPrBrm              ? static_cast<QWidget*>(TxtEvrNo)
                            : w == TxtYtl || w == TxtKur ? static_cast<QWidget*>(CmbPrBrm)
                            : w == TxtUsd                ? static_cast<QWidget*>(TxtYtl)
                            : w == TxtEuro               ? static_cast<QWidget*>(TxtUsd)
                                                         : static_cast<QWidget*>(TxtKur);
            // A disabled box cannot take the focus, so the cursor stays where it is.
            if (geri->isEnabled()) {
                geri->setFocus();
            }
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

// Reads the fields into a line without checking them; checking is left to giderSatiriEkle.
GiderSatiri GIDERFATURASI::alanlar() const {
    const ParaAlanlari p = para_->oku();
    GiderSatiri s;
    s.tarih = tarihMetni(DtTrh->date());
    s.vade = tarihMetni(DtVade->date());
    s.gider = CmbBrc->currentText();
    s.giderHesap = kutununHesabi(CmbBrc);
    s.cari = CmbAlc->currentText();
    s.cariHesap = kutununHesabi(CmbAlc);
    s.evrakNo = TxtEvrNo->text().trimmed();
    s.aciklama = TxtAck->text();
    s.ytl = p.ytl;
    s.usd = p.usd;
    s.euro = p.euro;
    s.doviz = p.doviz;
    s.kur = p.kur;
    // A line without VAT is stored with the rate "0", and satiriYukle recognises it by that text.
    s.kdvOrani = p.kdv ? p.kdvOrani : QStringLiteral("0");
    s.kdvTutari = p.kdv ? p.kdvTutari : sifirTutar(QStringLiteral("YTL"));
    return s;
}

// Writes a line over row r, which must exist. The cells show only text, so the account keys travel
// in the user data of columns 1 and 2, where satirlar finds them again.
void GIDERFATURASI::satiraYaz(int r, const GiderSatiri& s) {
    const QStringList h{s.tarih, s.gider, s.cari, s.evrakNo,  s.aciklama,  s.ytl, s.usd,
                        s.euro,  s.doviz, s.kur,  s.kdvOrani, s.kdvTutari, s.vade};
    for (int c = 0; c < SutunSayisi; ++c) {
        auto* o = new QTableWidgetItem(h[c]);
        o->setTextAlignment(Sutunlar[c].hiza);
        GRID1->setItem(r, c, o);
    }
    GRID1->item(r, 1)->setData(Qt::UserRole, anahtar(s.giderHesap));
    GRID1->item(r, 2)->setData(Qt::UserRole, anahtar(s.cariHesap));
}

// Rebuilds the pending lines from the grid and stops at the first row with an empty date. A blank
// row in the middle would hide the lines below it from saving.
std::vector<GiderSatiri> GIDERFATURASI::satirlar() const {
    std::vector<GiderSatiri> l;
    for (int r = 0; r < GRID1->rowCount() && !hucre(GRID1, r, 0).isEmpty(); ++r) {
        GiderSatiri s;
        s.tarih = hucre(GRID1, r, 0);
        s.gider = hucre(GRID1, r, 1);
        s.giderHesap = anahtarOku(GRID1->item(r, 1)->data(Qt::UserRole));
        s.cari = hucre(GRID1, r, 2);
        s.cariHesap = anahtarOku(GRID1->item(r, 2)->data(Qt::UserRole));
        s.evrakNo = hucre(GRID1, r, 3);
        s.aciklama = hucre(GRID1, r, 4);
        s.ytl = hucre(GRID1, r, 5);
        s.usd = hucre(GRID1, r, 6);
        s.euro = hucre(GRID1, r, 7);
        s.doviz = hucre(GRID1, r, 8);
        s.kur = hucre(GRID1, r, 9);
        s.kdvOrani = hucre(GRID1, r, 10);
        s.kdvTutari = hucre(GRID1, r, 11);
        s.vade = hucre(GRID1, r, 12);
        l.push_back(s);
    }
    return l;
}

void GIDERFATURASI::satirlariYaz(const std::vector<GiderSatiri>& l) {
    GRID1->clearContents();
    // One row more than the lines, to keep the blank end row; an empty list leaves just that row.
    GRID1->setRowCount(static_cast<int>(l.size()) + 1);
    for (size_t i = 0; i < l.size(); ++i) {
        satiraYaz(static_cast<int>(i), l[i]);
    }
    GRD1DZN();
}

// Adds the fields as a new line or, when Kyt names a filled row, replaces that row. If the line is
// refused the fields stay as typed, so they can be corrected and added again.
void GIDERFATURASI::EKLE() {
    if (!StyleButon3->isEnabled()) {
        return;
    }
    GiderSatiri s = alanlar();
    const bool eklendi =
        kayitBasarili([&](const QSqlDatabase& db) { return giderSatiriEkle(db, s); });
    // A number drawn stays in the box, so a corrected line keeps it.
    TxtEvrNo->setText(s.evrakNo);
    if (!eklendi) {
        return;
    }
    bool sayi = false;
    // Kyt counts from 1 and rows from 0: "3" means row 2. An empty Kyt fails the conversion, and
    // the line is appended.
    const int kyt = Kyt->text().toInt(&sayi) - 1;
    if (sayi && kyt >= 0 && kyt < GRID1->rowCount() && !hucre(GRID1, kyt, 0).isEmpty()) {
        satiraYaz(kyt, s);
    } else {
        int r = 0;
        // Finds the first blank row. In a fresh grid that is row 0; the line goes there and the
        // count grows from 1 to 2, which restores the blank end row.
        while (r < GRID1->rowCount() && !hucre(GRID1, r, 0).isEmpty()) {
            ++r;
        }
        if (r == GRID1->rowCount()) {
            GRID1->setRowCount(r + 1);
        }
        satiraYaz(r, s);
        GRID1->setRowCount(GRID1->rowCount() + 1);
    }
    // The next line starts at its first field, left before the fields are cleared so the
    // VAT box is not left holding 0 of 0.
    CmbBrc->setFocus();
    temizle();
}

// Returns the fields to a new line: today's dates, YTL, and VAT on at 18 with a zero amount.
// Clearing Kyt also ends a correction, so the next EKLE appends.
void GIDERFATURASI::temizle() {
    for (QComboBox* k : {CmbBrc, CmbAlc}) {
        k->setCurrentIndex(-1);
        metniGoster(k, QString());
    }
    TxtEvrNo->clear();
    DtTrh->setDate(QDate::currentDate());
    DtVade->setDate(QDate::currentDate());
    TxtAck->clear();
    ParaAlanlari a = para_->oku();
    a.doviz = QStringLiteral("YTL");
    a.kdv = true;
    a.kdvAcik = true;
    a.kdvOrani = QStringLiteral("18");
    a.kdvTutari = sifirTutar(QStringLiteral("YTL"));
    // The YTL box opens with it: the box a foreign line left open would take the next amount.
    para_->yeniKayit(a);
    Kyt->clear();
}

// Loads a clicked line back into the fields for correction; the grid keeps it until EKLE replaces
// it. A click on the blank end row does nothing.
void GIDERFATURASI::satiriYukle(int r) {
    if (hucre(GRID1, r, 0).isEmpty()) {
        return;
    }
    // The row number serves as the index because the lines are packed from row 0 with no gap.
    const GiderSatiri s = satirlar()[static_cast<size_t>(r)];
    DtTrh->setDate(QDate::fromString(s.tarih, QStringLiteral("dd.MM.yyyy")));
    // The lists are read first, so the line's accounts are chosen by their keys.
    listeyiDoldur(CmbBrc);
    listeyiDoldur(CmbAlc);
    hesabiGoster(CmbBrc, s.giderHesap, s.gider);
    hesabiGoster(CmbAlc, s.cariHesap, s.cari);
    TxtEvrNo->setText(s.evrakNo);
    TxtAck->setText(s.aciklama);
    const bool kdvli = s.kdvOrani.trimmed() != QLatin1String("0");
    // The VAT mark is set before the block is read, so the fields read next already reflect it;
    // the line's own figures are then laid over them.
    para_->kdvIsaretle(kdvli);
    ParaAlanlari a = para_->oku();
    a.doviz = s.doviz;
    a.ytl = s.ytl;
    a.usd = s.usd;
    a.euro = s.euro;
    a.kur = s.kur;
    a.kdvOrani = s.kdvOrani;
    a.kdvTutari = s.kdvTutari;
    // The line's own currency box, whatever the block showed before.
    tutarKutusunuAc(a);
    para_->yaz(a);
    DtVade->setDate(QDate::fromString(s.vade, QStringLiteral("dd.MM.yyyy")));
    // Set last: row 2 is remembered as "3", and from here on EKLE replaces and Sil_Click deletes
    // that row.
    Kyt->setText(QString::number(r + 1));
}

// Deletes the line loaded for correction, not the row selected in the grid. With nothing loaded
// Kyt is empty and the click has no effect.
void GIDERFATURASI::Sil_Click() {
    bool sayi = false;
    const int kyt = Kyt->text().toInt(&sayi) - 1;
    if (!sayi || kyt < 0 || !StyleButon4->isEnabled()) {
        return;
    }
    if (!ekstreKancalari().soruSor(GiderMesaji::SatirSilinsin)) {
        return;
    }
    GRID1->removeRow(kyt);
    // The correction ends with the line: the fields stand for a new line, as after "Ekle".
    temizle();
}

// Looking at the first row is enough, since lines fill the grid from the top.
bool GIDERFATURASI::bekleyenVar() const {
    return !hucre(GRID1, 0, 0).isEmpty();
}

void GIDERFATURASI::KAYDET_Click() {
    // Text in both account boxes suggests a line typed but not yet added. It would not be posted,
    // because KAYIT reads only the grid, so the user is asked before going on.
    if (!CmbBrc->currentText().trimmed().isEmpty() && !CmbAlc->currentText().trimmed().isEmpty() &&
        !ekstreKancalari().soruSor(GiderMesaji::EklenmemisVar)) {
        return;
    }
    KAYIT();
}

// Posts the lines of the grid and returns true only when no error stopped it and no line was
// refused. CIK_Click relies on this to decide whether the window may close.
bool GIDERFATURASI::KAYIT() {
    if (!yazmaYetkisiVar(this)) {
        return false;
    }
    // Stays disabled during the posting, so a second click cannot start another one; kayittanSonra
    // enables it again.
    KAYDET->setEnabled(false);
    std::vector<GiderSatiri> l = satirlar();
    // Taken before the posting, so kayittanSonra can tell from the size of l whether lines have
    // left it.
    const size_t satirSayisi = l.size();
    GiderSonucu sonuc;
    const bool yazildi = kayitBasarili([&](const QSqlDatabase& db) -> std::optional<QString> {
        SureliIlerleme ilerleme(Bar, ilerlemeEsigiMs);
        sonuc = giderleriKaydet(db, l, [&](int yapilan, int toplam) { ilerleme(yapilan, toplam); });
        // A refused line is not reported through this return value but through sonuc, which is
        // examined below.
        return std::nullopt;
    });
    // Runs after a failure too, so the grid shows what is left in l and the button comes back in
    // every case.
    kayittanSonra(l, satirSayisi);
    if (!yazildi) {
        return false;
    }
    if (sonuc.hataliSatir) {
        // The row is selected after the grid has been rewritten, as rewriting replaces the cells.
        GRID1->selectRow(*sonuc.hataliSatir);
        mesajGoster(sonuc.mesaj);
        return false;
    }
    mesajGoster(GunlukMesaji::KayitTamam);
    return true;
}

// Brings the window in line with the result of a posting: the grid is rewritten from the remaining
// lines and saving is enabled again.
void GIDERFATURASI::kayittanSonra(const std::vector<GiderSatiri>& kalan, size_t toplam) {
    satirlariYaz(kalan);
    // The posted lines left the grid, so a row held for correction is another line now.
    if (kalan.size() < toplam) {
        Kyt->clear();
    }
    KAYDET->setEnabled(true);
}

// Offers to save pending lines before closing. Without pending lines, or when the user declines to
// save, the window closes directly.
void GIDERFATURASI::CIK_Click() {
    // A refused or stopped posting keeps the window open with the lines not posted.
    if (bekleyenVar() && ekstreKancalari().soruSor(GiderMesaji::CikisKaydet) && !KAYIT()) {
        return;
    }
    pencereyiKapat(this);
}

// Asks only when lines are pending, and a yes means they may be dropped; unlike CIK_Click it
// offers no saving.
bool GIDERFATURASI::kapatilabilir() {
    return !bekleyenVar() || ekstreKancalari().soruSor(GiderMesaji::CikisDevam);
}

void GIDERFATURASI::xxx_Click() {
    if (kapatilabilir()) {
        pencereyiKapat(this);
    }
}

}  // namespace onm
