/*
 * Lets the user build a stock transfer between two warehouses line by line, then save, reload or
 * delete from it. The entry boxes are gathered into an `AktarimSatiri`, checked, and written by
 * `EKLE` to a grid row; saving reads the rows back from the grid, which is the working copy of the
 * document. Hidden item data on the cells carries keys and loaded figures between these steps.
 * `sid_` and `sidAdi_` remember the card of the entry line, `TxtRow` the row being corrected, and
 * `surum_` the stored version, which must change together with the number shown.
 */
#include "stocktools/DEPOAKTARIMI.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>

#include "admin/PencereParcalari.h"
#include "cash/KasaParcalari.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/Yetki.h"
#include "documents/EvrakVerisi.h"
#include "platform/db/Baglanti.h"
#include "platform/format/TurkceMetin.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/ListeKutusu.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/TarihKutusu.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"
#include "shell/Tekerlek.h"
#include "shell/Yerlesim.h"
#include "stocktools/AracParcalari.h"

namespace onm {
namespace {

// Column positions, in the order of `Sutunlar` below. `IDG1` holds the record number of a line's
// exit row and `IDG2` that of its entry row; both are empty until the line has been stored.
// `SutunSayisi` gives the column count, so it must stay last.
enum Sutun { IDG1, Tarih, StokAdi, Depo1, Depo2, Miktar, Birim, IDG2, SutunSayisi };

// Heading, width and alignment by position in `Sutun`. The two record-number columns have width 0:
// they carry data for the save and are not for reading.
const AracSutunu Sutunlar[SutunSayisi] = {{"IDG1", 0, Qt::AlignCenter},
                                          {"Tarih", 1400, Qt::AlignCenter},
                                          {"Stok Adı", 4500, Qt::AlignLeft | Qt::AlignVCenter},
                                          {"1.Depo", 2580, Qt::AlignLeft | Qt::AlignVCenter},
                                          {"2.Depo", 2580, Qt::AlignLeft | Qt::AlignVCenter},
                                          {"Miktar", 1000, Qt::AlignRight | Qt::AlignVCenter},
                                          {"Birim", 1000, Qt::AlignCenter},
                                          {"IDG1", 0, Qt::AlignCenter}};

// The key stored behind a cell's text. A cell that does not exist and a cell without a key both
// answer an empty string, so callers need not tell them apart.
QString anahtar(const QTableWidget* izgara, int r, int c) {
    const QTableWidgetItem* oge = izgara->item(r, c);
    return oge == nullptr ? QString() : oge->data(Qt::UserRole).toString();
}

// The key of the item the box shows: the chosen item when its text is the box's, else the
// first item of that text; nothing when no item has it.
std::optional<QString> ogeAnahtari(const QComboBox* kutu) {
    const QString metin = kutu->currentText();
    int sira = kutu->currentIndex();
    // In a box that takes typing, the index can still point at an earlier choice, so it counts
    // only while its text matches. It is tried before the search because names may repeat: with
    // the same name at 3 and 7 and 7 chosen, `findText` alone would answer the key of 3.
    if (sira < 0 || kutu->itemText(sira) != metin) {
        sira = kutu->findText(metin, Qt::MatchExactly);
    }
    if (sira < 0) {
        return std::nullopt;
    }
    return kutu->itemData(sira).toString();
}

void anahtarliDoldur(QComboBox* kutu, const QVector<AnahtarliOge>& ogeler) {
    const QSignalBlocker sessiz(kutu);
    kutu->clear();
    for (const AnahtarliOge& o : ogeler) {
        kutu->addItem(o.metin, o.anahtar);
    }
    // Qt makes the first item added to an empty box the current one; without this the first card
    // or warehouse would look chosen by the user.
    kutu->setCurrentIndex(-1);
    metniGoster(kutu, QString());
}

// Where a loaded line keeps its stored quantity beside the quantity cell.
constexpr int SaklananMiktarRolu = Qt::UserRole + 1;
// The quantity text, unit and card as loaded. `yuklendigiGibi` compares them with what the line
// shows at the save to decide whether the stored figures still hold.
constexpr int YuklenenMiktarRolu = Qt::UserRole + 2;
constexpr int YuklenenBirimRolu = Qt::UserRole + 3;
constexpr int YuklenenSidRolu = Qt::UserRole + 4;
// The stored quantity in the card's first unit. It is set apart from the others because a line may
// carry none.
constexpr int SaklananBirinciRolu = Qt::UserRole + 5;

// Copies the loaded figures from the quantity cell into `s`. The stored quantity marks a line that
// has them: without it, as on a line typed here, `s` is left as it was.
void saklananOku(const QTableWidget* izgara, int r, AktarimSatiri& s) {
    const QTableWidgetItem* oge = izgara->item(r, Miktar);
    if (oge == nullptr || !oge->data(SaklananMiktarRolu).isValid()) {
        return;
    }
    s.saklananMiktar = oge->data(SaklananMiktarRolu).toDouble();
    s.yuklenenMiktar = oge->data(YuklenenMiktarRolu).toString();
    s.yuklenenBirim = oge->data(YuklenenBirimRolu).toString();
    s.yuklenenSid = oge->data(YuklenenSidRolu).toString();
    if (oge->data(SaklananBirinciRolu).isValid()) {
        s.saklananBirinci = oge->data(SaklananBirinciRolu).toDouble();
    }
}

void etiketle(QWidget* ust, const char* metin, float sol, float tepe, float en) {
    etiket(ust, QString::fromUtf8(metin), sol, tepe, en);
}

}  // namespace

// Builds the controls and connects them without reading the database; the lists and the date wait
// for `yukle`.
DEPOAKTARIMI::DEPOAKTARIMI()
    : AracPenceresi(QStringLiteral("DEPOAKTARIMI"), QStringLiteral("Depolar Arası Aktarım")) {
    YENI = dugme(Frames1, "YENI", QStringLiteral("Yeni"), 240, 360);
    KAYDET = dugme(Frames1, "KAYDET", QStringLiteral("Kaydet"), 1560, 360);
    BtnYzdr = dugme(Frames1, "BtnYzdr", QStringLiteral("Yazdır"), 2880, 360);
    Sil_ = dugme(Frames1, "Sil_", QStringLiteral("Sil"), 4200, 360);
    CIK = dugme(Frames1, "CIK", QStringLiteral("Çıkış"), 5520, 360);
    StyleButon2 = dugme(Frames1, "StyleButon2", QStringLiteral("Yardım"), 6840, 360);
    etiketle(Frames1, "İşlem No.", 8400, 420, 1000);
    TxtIslmNo = kutu(Frames1, "TxtIslmNo", 9480, 390, 1800, 30);
    // The number cannot be typed over here; a save fills it in. Enter in the box still loads the
    // transfer of that number, through `eventFilter`.
    TxtIslmNo->setReadOnly(true);
    QPalette kilitli = TxtIslmNo->palette();
    kilitli.setColor(QPalette::Base, kilitli.color(QPalette::Button));
    TxtIslmNo->setPalette(kilitli);

    etiketle(Frames1, "Tarih", 240, 960, 1455);
    DTAkt = tarihKutusu(Frames1, "DTAkt", 240, 1200);
    etiketle(Frames1, "St.Adı", 1800, 960, 1500);
    CmbStk = tamamlayanListe(Frames1, "CmbStk", 1800, 1200, 4500);
    etiketle(Frames1, "Barkod", 6420, 960, 1500);
    TxtBrcd = kutu(Frames1, "TxtBrcd", 6420, 1200, 2000, 50);
    etiketle(Frames1, "Lot No.", 8540, 960, 1200);
    TxtLot = kutu(Frames1, "TxtLot", 8540, 1200, 1200, 10);
    etiketle(Frames1, "1. Depo", 240, 1680, 1500);
    CmbDp1 = tamamlayanListe(Frames1, "CmbDp1", 240, 1920, 3000);
    etiketle(Frames1, "2. Depo", 3360, 1680, 1500);
    CmbDp2 = tamamlayanListe(Frames1, "CmbDp2", 3360, 1920, 3000);
    etiketle(Frames1, "Adet", 6480, 1680, 1200);
    TxtMktr = kutu(Frames1, "TxtMktr", 6480, 1920, 1200, 20);
    TxtMktr->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    etiketle(Frames1, "Birim", 7800, 1680, 1200);
    CmbBrm = denetim<QComboBox>(Frames1, "CmbBrm", 7800, 1920, 1200, 315);
    StyleButon3 = dugme(Frames1, "StyleButon3", QStringLiteral("Ekle"), 9120, 1890);
    StyleButon4 = dugme(Frames1, "StyleButon4", QStringLiteral("Sil"), 10440, 1890);
    // Hidden from the user: holds the grid row being corrected, counted from 1, and is empty while
    // the entry is a new line. `GRID1_Click` sets it and `EKLE` reads it.
    TxtRow = kutu(Frames1, "TxtRow", 11760, 1920, 600);
    TxtRow->hide();

    GRID1 = listeIzgarasi(Frames1, "GRID1", 240, 2520, 13000, 5700);
    GRID1->setColumnCount(SutunSayisi);
    GRID1->setRowCount(1);

    for (QLineEdit* k : {TxtMktr, TxtBrcd, TxtLot, TxtIslmNo}) {
        odaktaSec(k);
    }
    // `eventFilter` receives the events of these boxes before the boxes do, which is how Enter and
    // the leaving of a box are caught.
    for (QObject* o : std::initializer_list<QObject*>{CmbStk, CmbDp1, CmbDp2, CmbBrm, TxtIslmNo,
                                                      TxtBrcd, TxtLot}) {
        o->installEventFilter(this);
    }
    QWidget* onceki = DTAkt;
    for (QWidget* w : std::initializer_list<QWidget*>{CmbStk, TxtBrcd, TxtLot, CmbDp1, CmbDp2,
                                                      TxtMktr, CmbBrm, StyleButon3, GRID1}) {
        setTabOrder(onceki, w);
        onceki = w;
    }

    connect(KAYDET, &StyleButon::clicked, this, &DEPOAKTARIMI::KAYDET_Click);
    connect(Sil_, &StyleButon::clicked, this, &DEPOAKTARIMI::Sil_Click);
    connect(YENI, &StyleButon::clicked, this, &DEPOAKTARIMI::YENI_Click);
    connect(StyleButon3, &StyleButon::clicked, this, &DEPOAKTARIMI::EKLE);
    kapatir(CIK);
    connect(GRID1, &QTableWidget::cellClicked, this, [this](int r) { GRID1_Click(r); });
    // `activated` comes from a choice by the user and not from an index set in code, so showing a
    // card does not start another look-up.
    connect(CmbStk, &QComboBox::activated, this, [this] { stokAdiBirakildi(); });
    // `textEdited` is sent for typing but not for `clear` or `setText`, so emptying these boxes in
    // code does not ask for a look-up.
    connect(TxtBrcd, &QLineEdit::textEdited, this, [this] { barkodBakildi_ = false; });
    connect(TxtLot, &QLineEdit::textEdited, this, [this] { lotBakildi_ = false; });
    GRD1DZN();
}

// The load goes on even when the lists cannot be read: `listeleriDoldur` reports the error itself
// and the window opens with the boxes it managed to fill.
bool DEPOAKTARIMI::yukle() {
    DTAkt->setDate(QDate::currentDate());
    listeleriDoldur();
    GRD1DZN();
    return true;
}

// Any answer short of `YetkiTam` disables saving, deleting and starting anew; building lines in
// the grid and closing stay possible.
void DEPOAKTARIMI::yetkiUygula(int cevap) {
    for (StyleButon* d : {KAYDET, Sil_, YENI}) {
        d->setEnabled(cevap == YetkiTam);
    }
}

void DEPOAKTARIMI::listeleriDoldur() {
    try {
        const QSqlDatabase db = sirket();
        anahtarliDoldur(CmbStk, aktarimStoklari(db));
        // Read once for both boxes, so they offer the same warehouses.
        const QVector<AnahtarliOge> depolar = aktarimDepolari(db);
        anahtarliDoldur(CmbDp1, depolar);
        anahtarliDoldur(CmbDp2, depolar);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void DEPOAKTARIMI::GRD1DZN() {
    izgarayiDuzenle(GRID1, Sutunlar);
}

// ---- line entry ---------------------------------------------------------------------------

QString DEPOAKTARIMI::secilenSid() const {
    if (const std::optional<QString> sid = ogeAnahtari(CmbStk)) {
        return *sid;
    }
    // The text is no item's, so the card last shown or taken back from the grid stands. This
    // answers even for an empty box; callers that must tell that case apart check the text first,
    // as `girisSatiri` does.
    return sid_;
}

QString DEPOAKTARIMI::secilenDepo(const QComboBox* kutu) const {
    if (const std::optional<QString> kod = ogeAnahtari(kutu)) {
        return *kod;
    }
    // For text that matches no item, the first two characters are taken as the code: "01 Merkez"
    // gives "01", and "5 Merkez" gives "5" after the second trim. `satirDenetimi` then refuses a
    // code that no live warehouse has.
    return kutu->currentText().trimmed().left(2).trimmed();
}

// Makes a card the entry line's card, or none when `sid` is empty. The unit box is refilled and
// goes back to the first unit, so calling this for an unchanged card would lose the unit chosen.
void DEPOAKTARIMI::kartiGoster(const std::optional<QString>& sid, const QString& ad) {
    CmbBrm->clear();
    if (!sid) {
        sid_.clear();
        sidAdi_.clear();
        metniGoster(CmbStk, QString());
        return;
    }
    sid_ = *sid;
    sidAdi_ = ad;
    {
        const QSignalBlocker sessiz(CmbStk);
        // A card that is not in the list gives -1, which leaves no item chosen; its name is then
        // shown as plain text and `sid_` keeps its key.
        CmbStk->setCurrentIndex(CmbStk->findData(*sid));
        metniGoster(CmbStk, ad);
    }
    CmbBrm->addItems(kartBirimleri(*sid));
    CmbBrm->setCurrentIndex(0);
}

bool DEPOAKTARIMI::kartiBul(const std::function<std::optional<EvrakStokKarti>()>& bul,
                            const QString& bulunamadi) {
    try {
        // The look-up runs inside the `try`, so callers need no handling of their own. One that
        // throws leaves the card shown untouched, while one that finds nothing clears it.
        const std::optional<EvrakStokKarti> kart = bul();
        if (!kart) {
            kartiGoster(std::nullopt, {});
            mesajGoster(bulunamadi);
            return false;
        }
        kartiGoster(kart->sid, kart->ad);
        return true;
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return false;
    }
}

bool DEPOAKTARIMI::kartDegismedi() const {
    if (sid_.isEmpty()) {
        return false;
    }
    // Compared by key when the text is in the list, so choosing another card with the same name
    // counts as a change. The name decides only for text that is no item's.
    if (const std::optional<QString> sid = ogeAnahtari(CmbStk)) {
        return *sid == sid_;
    }
    return CmbStk->currentText() == sidAdi_;
}

void DEPOAKTARIMI::stokAdiBirakildi() {
    // Only a name changed is looked up again: the card's first unit would replace the unit
    // of a line taken back, and with it what the line moves.
    if (kartDegismedi()) {
        return;
    }
    kartiBul(
        [this]() -> std::optional<EvrakStokKarti> {
            const QString ad = CmbStk->currentText().trimmed();
            // A listed name is looked up by its key, since two cards may share a name; other text
            // is looked up by name. Empty text runs no query and ends as not found.
            if (const std::optional<QString> sid = ogeAnahtari(CmbStk)) {
                return evrakverisi::stokSidIle(*sid);
            }
            return ad.isEmpty() ? std::nullopt : evrakverisi::stokAdiIle(ad);
        },
        AktarimMesaji::HataliStok);
}

bool DEPOAKTARIMI::barkodKartiniBul() {
    // Set before the look-up, so a barcode already reported as unknown is not reported again when
    // the box is left, until someone types in it.
    barkodBakildi_ = true;
    const QString barkod = TxtBrcd->text().trimmed();
    return !barkod.isEmpty() && kartiBul([&barkod] { return evrakverisi::stokBarkodIle(barkod); },
                                         AktarimMesaji::HataliStok);
}

// `EKLE` leaves the quantity and both warehouses in their boxes, so once one line has been
// entered, a further scan can add the next by itself, in the first unit of the scanned card.
void DEPOAKTARIMI::barkodGirildi() {
    if (!barkodKartiniBul()) {
        return;
    }
    // A scan with everything else of the line in place adds it at once.
    if (!CmbBrm->currentText().trimmed().isEmpty() && !TxtMktr->text().trimmed().isEmpty() &&
        !CmbDp2->currentText().trimmed().isEmpty() && !CmbDp1->currentText().trimmed().isEmpty()) {
        EKLE();
    }
}

void DEPOAKTARIMI::lotBirakildi() {
    // A lot left as it stood names no card anew, as the stock box left unchanged does not.
    if (lotBakildi_) {
        return;
    }
    // Set before the look-up, so an unknown lot is reported once per typing and not at each
    // leaving of the box.
    lotBakildi_ = true;
    const QString metin = TxtLot->text().trimmed();
    if (metin.isEmpty()) {
        return;
    }
    // The line's card when the lot is one of its own (a lot carried from before lots were
    // unique may stand on two cards); else any live stock row of the lot names the card.
    const QString sid = CmbStk->currentText().trimmed().isEmpty() ? QString() : secilenSid();
    kartiBul(
        [&metin, &sid]() -> std::optional<EvrakStokKarti> {
            bool sayi = false;
            const long long lot = metin.toLongLong(&sayi);
            // Text that is no whole number, such as "12A", runs no query and ends in the
            // `HataliLot` message.
            if (!sayi) {
                return std::nullopt;
            }
            if (!sid.isEmpty() && evrakverisi::lotStokKodu(lot, sid)) {
                return evrakverisi::stokSidIle(sid);
            }
            const std::optional<QString> kod = evrakverisi::lotStokKodu(lot);
            return kod ? evrakverisi::stokKoduIle(*kod) : std::nullopt;
        },
        AktarimMesaji::HataliLot);
}

AktarimSatiri DEPOAKTARIMI::girisSatiri() const {
    AktarimSatiri s;
    s.tarih = tarihMetni(DTAkt->date());
    // An empty stock box must give an empty key: `secilenSid` would fall back on the last card and
    // pass the check for a line that names none.
    s.sid = CmbStk->currentText().trimmed().isEmpty() ? QString() : secilenSid();
    s.stokAdi = CmbStk->currentText();
    s.depo1Metni = CmbDp1->currentText();
    s.depo1 = secilenDepo(CmbDp1);
    s.depo2Metni = CmbDp2->currentText();
    s.depo2 = secilenDepo(CmbDp2);
    s.miktar = TxtMktr->text();
    s.birim = CmbBrm->currentText();
    return s;
}

void DEPOAKTARIMI::EKLE() {
    AktarimSatiri s = girisSatiri();
    // A refused line returns with the boxes and `TxtRow` untouched, so it can be corrected and
    // added again to the same target row.
    if (!islemBasarili([&s] { return satirDenetimi(sirket(), s); })) {
        return;
    }
    int hedef = -1;
    bool sayi = false;
    // `TxtRow` counts from 1: "3" means grid row 2. An empty box is no number, and the line is
    // then added as a new one.
    const int secili = TxtRow->text().trimmed().toInt(&sayi) - 1;
    if (sayi && secili >= 0 && secili < GRID1->rowCount() &&
        !hucre(GRID1, secili, Tarih).isEmpty()) {
        hedef = secili;
        // A correction keeps the line's record numbers, so a save rewrites its rows, and its
        // stored quantity while the quantity shown stays.
        s.cikisNo = hucre(GRID1, hedef, IDG1);
        s.girisNo = hucre(GRID1, hedef, IDG2);
        // The loaded figures go along even when the quantity was changed; the save uses them only
        // if quantity text, unit and card all match what was loaded.
        saklananOku(GRID1, hedef, s);
        TxtRow->clear();
    } else {
        // A row without a date is free. The first one from the top is taken, so new lines leave no
        // gap.
        for (int r = 0; r < GRID1->rowCount() && hedef < 0; ++r) {
            if (hucre(GRID1, r, Tarih).isEmpty()) {
                hedef = r;
            }
        }
        if (hedef < 0) {
            hedef = GRID1->rowCount();
            GRID1->setRowCount(hedef + 1);
        }
        // Keeps an empty row at the foot. With three rows and the third free, the line goes into
        // row 2 and the grid grows to four; with all three filled, it goes into row 3 and the grid
        // ends with five.
        if (hedef == GRID1->rowCount() - 1) {
            GRID1->setRowCount(GRID1->rowCount() + 1);
        }
    }
    satirYaz(hedef, s);
    GRD1DZN();
    {
        const QSignalBlocker sessiz(CmbStk);
        CmbStk->setCurrentIndex(-1);
        metniGoster(CmbStk, QString());
    }
    // The card is forgotten with its name, or `secilenSid` could still answer it for the next
    // line. Date, warehouses, quantity and unit stay for that line.
    sid_.clear();
    sidAdi_.clear();
    kartKutulariniBosalt();
}

void DEPOAKTARIMI::kartKutulariniBosalt() {
    TxtBrcd->clear();
    // `clear` does not touch the flag, so text typed but not yet looked up would otherwise leave
    // it false for an empty box.
    barkodBakildi_ = true;
    TxtLot->clear();
    lotBakildi_ = true;
}

void DEPOAKTARIMI::GRID1_Click(int r) {
    if (hucre(GRID1, r, Tarih).isEmpty()) {
        return;
    }
    const AktarimSatiri s = satir(r);
    CmbBrm->clear();
    try {
        const std::optional<EvrakStokKarti> kart = evrakverisi::stokSidIle(s.sid);
        if (kart) {
            CmbBrm->addItems({kart->birim1, kart->birim2});
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    if (const std::optional<QDate> t = tarihOku(s.tarih)) {
        DTAkt->setDate(*t);
    }
    {
        const QSignalBlocker sessiz(CmbStk);
        CmbStk->setCurrentIndex(CmbStk->findData(s.sid));
        metniGoster(CmbStk, s.stokAdi);
    }
    // Set as if the card had been looked up, so that leaving the stock box unchanged does not
    // replace the line's unit with the card's first.
    sid_ = s.sid;
    sidAdi_ = s.stokAdi;
    // A barcode or lot typed for another line would name its card over this one.
    kartKutulariniBosalt();
    for (const auto& [kutu, kod, metin] :
         {std::tuple{CmbDp1, s.depo1, s.depo1Metni}, std::tuple{CmbDp2, s.depo2, s.depo2Metni}}) {
        const QSignalBlocker sessiz(kutu);
        // Chosen by code but shown with the line's own text. Where that text is no item's,
        // `secilenDepo` goes back to its first two characters.
        kutu->setCurrentIndex(kutu->findData(kod));
        metniGoster(kutu, metin);
    }
    TxtMktr->setText(s.miktar);
    metniGoster(CmbBrm, s.birim);
    // From here `EKLE` writes over this row. A failed look-up has returned before this point, so
    // boxes not filled from the line are not aimed at it.
    TxtRow->setText(QString::number(r + 1));
}

// ---- the grid -----------------------------------------------------------------------------

AktarimSatiri DEPOAKTARIMI::satir(int r) const {
    // The reverse of `satirYaz`: texts from the cells, card and warehouse keys from the data
    // behind them. A field added to one must be added to the other to survive the grid.
    AktarimSatiri s;
    s.cikisNo = hucre(GRID1, r, IDG1);
    s.tarih = hucre(GRID1, r, Tarih);
    s.stokAdi = hucre(GRID1, r, StokAdi);
    s.sid = anahtar(GRID1, r, StokAdi);
    s.depo1Metni = hucre(GRID1, r, Depo1);
    s.depo1 = anahtar(GRID1, r, Depo1);
    s.depo2Metni = hucre(GRID1, r, Depo2);
    s.depo2 = anahtar(GRID1, r, Depo2);
    s.miktar = hucre(GRID1, r, Miktar);
    s.birim = hucre(GRID1, r, Birim);
    s.girisNo = hucre(GRID1, r, IDG2);
    saklananOku(GRID1, r, s);
    return s;
}

QVector<AktarimSatiri> DEPOAKTARIMI::satirlar() const {
    QVector<AktarimSatiri> l;
    // Stops at the first row without a stock name, which keeps the empty row at the foot out of
    // the save.
    for (int r = 0; r < GRID1->rowCount() && !hucre(GRID1, r, StokAdi).trimmed().isEmpty(); ++r) {
        l.push_back(satir(r));
    }
    return l;
}

void DEPOAKTARIMI::satirYaz(int r, const AktarimSatiri& s) {
    const auto yaz = [&](int c, const QString& metin, const QString& anahtarDegeri = {}) {
        auto* oge = new QTableWidgetItem(metin);
        if (!anahtarDegeri.isEmpty()) {
            oge->setData(Qt::UserRole, anahtarDegeri);
        }
        // The table takes ownership and deletes the cell's former item together with its keys and
        // loaded figures; those remain only if `s` brings them.
        GRID1->setItem(r, c, oge);
    };
    yaz(IDG1, s.cikisNo);
    yaz(Tarih, s.tarih);
    yaz(StokAdi, s.stokAdi, s.sid);
    yaz(Depo1, s.depo1Metni, s.depo1);
    yaz(Depo2, s.depo2Metni, s.depo2);
    yaz(Miktar, s.miktar);
    yaz(Birim, s.birim);
    yaz(IDG2, s.girisNo);
    if (s.saklananMiktar) {
        // Must follow the writing of the quantity cell above, since that creates the item these
        // figures are attached to.
        QTableWidgetItem* oge = GRID1->item(r, Miktar);
        oge->setData(SaklananMiktarRolu, *s.saklananMiktar);
        oge->setData(YuklenenMiktarRolu, s.yuklenenMiktar);
        oge->setData(YuklenenBirimRolu, s.yuklenenBirim);
        oge->setData(YuklenenSidRolu, s.yuklenenSid);
        if (s.saklananBirinci) {
            oge->setData(SaklananBirinciRolu, *s.saklananBirinci);
        }
    }
}

void DEPOAKTARIMI::izgarayiBosalt(int satirSayisi) {
    // Removes the items with the data behind them but keeps the headings and the row count, which
    // the next line sets.
    GRID1->clearContents();
    GRID1->setRowCount(satirSayisi);
    GRD1DZN();
}

// ---- the document -------------------------------------------------------------------------

void DEPOAKTARIMI::KAYDET_Click() {
    if (!yazmaYetkisiVar(this)) {
        return;
    }
    // An empty number asks the save for a new one, and `surum_` lets it refuse when the stored
    // transfer is no longer the one held here. A refusal leaves the window as it was.
    DepoAktarimi fis{TxtIslmNo->text().trimmed(), satirlar(), surum_};
    if (!kayitBasarili([&fis](const QSqlDatabase& db) { return depoAktarimiKaydet(db, fis); })) {
        return;
    }
    // The save changes `fis` only after its commit. A new transfer comes back with its number:
    // "ST42" if the highest so far was "ST41".
    TxtIslmNo->setText(fis.no);
    surum_ = fis.surum;
    // `satirlar` collects from row 0 without skipping, so line `r` belongs to grid row `r`. With
    // the record numbers in the grid, a second save rewrites these rows instead of adding them
    // again.
    for (int r = 0; r < fis.satirlar.size(); ++r) {
        GRID1->setItem(r, IDG1, new QTableWidgetItem(fis.satirlar[r].cikisNo));
        GRID1->setItem(r, IDG2, new QTableWidgetItem(fis.satirlar[r].girisNo));
    }
    GRD1DZN();
    mesajGoster(AktarimMesaji::KayitTamam);
}

void DEPOAKTARIMI::Sil_Click() {
    const int r = GRID1->currentRow();
    // Works on stored lines alone: without both record numbers there are no rows to void, and the
    // click does nothing.
    if (r < 0 || hucre(GRID1, r, IDG1).isEmpty() || hucre(GRID1, r, IDG2).isEmpty()) {
        return;
    }
    if (!kasaKancalari().soruSor(AktarimMesaji::SilmeSorusu)) {
        return;
    }
    const AktarimSatiri s = satir(r);
    // No lines are passed: the deletion needs the number and version for its check, and takes the
    // two record numbers from `s`.
    DepoAktarimi fis{TxtIslmNo->text().trimmed(), {}, surum_};
    if (!kayitBasarili([&](const QSqlDatabase& db) { return aktarimSatiriniSil(db, fis, s); })) {
        return;
    }
    mesajGoster(AktarimMesaji::SilmeTamam);
    YENI_Click();
}

void DEPOAKTARIMI::YENI_Click() {
    izgarayiBosalt(std::max(1, GRID1->rowCount()));
    TxtIslmNo->clear();
    TxtRow->clear();
    for (QComboBox* k : {CmbStk, CmbDp1, CmbDp2}) {
        const QSignalBlocker sessiz(k);
        k->setCurrentIndex(-1);
        metniGoster(k, QString());
    }
    sid_.clear();
    sidAdi_.clear();
    kartKutulariniBosalt();
    // Cleared along with the number, or the next new transfer would be saved with the version of
    // the one shown before.
    surum_.clear();
    TxtMktr->clear();
    DTAkt->setDate(QDate::currentDate());
    CmbBrm->clear();
}

void DEPOAKTARIMI::TxtIslmNo_Enter() {
    const QString no = TxtIslmNo->text().trimmed();
    if (no.isEmpty()) {
        return;
    }
    std::optional<DepoAktarimi> fis;
    try {
        fis = depoAktarimiYukle(sirket(), no);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    // The row number belonged to the grid about to be replaced; kept, it would aim the next `EKLE`
    // at a line of the loaded transfer.
    TxtRow->clear();
    // A number without a transfer stays in its box with an empty version and a grid of one empty
    // row. A database error has returned earlier and leaves the old lines in place.
    surum_ = fis ? fis->surum : QString();
    const int satirSayisi = fis ? static_cast<int>(fis->satirlar.size()) : 0;
    // The loaded lines and an empty row below them, for lines added to the transfer.
    izgarayiBosalt(satirSayisi + 1);
    for (int r = 0; r < satirSayisi; ++r) {
        satirYaz(r, fis->satirlar[r]);
    }
    GRD1DZN();
}

bool DEPOAKTARIMI::eventFilter(QObject* nesne, QEvent* olay) {
    // Enter is used up here by returning true, so the box does not handle it as well.
    if (enterMi(olay)) {
        if (nesne == TxtIslmNo) {
            TxtIslmNo_Enter();
            return true;
        }
        if (nesne == TxtBrcd) {
            barkodGirildi();
            return true;
        }
    }
    if (olay->type() == QEvent::FocusOut) {
        const auto neden = static_cast<QFocusEvent*>(olay)->reason();
        // A message box or the list's own popup taking the focus is no leaving of the box.
        if (neden == Qt::ActiveWindowFocusReason || neden == Qt::PopupFocusReason) {
            return false;
        }
        // `lotBirakildi` checks its own flag, but the barcode's is checked here, because Enter
        // shares `barkodKartiniBul` and must look up the same barcode again when it is scanned
        // twice.
        if (nesne == TxtLot) {
            lotBirakildi();
        } else if (nesne == TxtBrcd && !barkodBakildi_) {
            // A barcode left by a click names the line's card as Enter does; only a scan's
            // Enter adds the line at once.
            barkodKartiniBul();
        }
    }
    if (kutudanCikildi(nesne, olay, CmbStk)) {
        const auto neden = static_cast<QFocusEvent*>(olay)->reason();
        if (neden != Qt::ActiveWindowFocusReason && neden != Qt::PopupFocusReason) {
            stokAdiBirakildi();
        }
    }
    return false;
}

}  // namespace onm
