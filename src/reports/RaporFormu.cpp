/*
 * Runs the life of a report window: building its controls, loading, searching, showing rows and
 * exporting them. FILTRELE opens the company database, lets the derived class's `ara` produce the
 * rows, puts them into `model_` and then calls `arandi`. The grid asks back through RaporModeli,
 * so a derived class can override a cell's text or weight without touching the model. Gonder takes
 * its cells from `cikti`, not from the grid. `tanim_` decides which pickers, guard and default
 * dates a window has, so DtBas and DtBit may be null.
 */
#include "reports/RaporFormu.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>

#include "admin/PencereParcalari.h"
#include "admin/YonetimKancalari.h"
#include "cash/CiktiPaneli.h"
#include "cash/KasaParcalari.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/YaziciSecimi.h"
#include "documents/lists/ListeModeli.h"
#include "login/SablonAcici.h"
#include "platform/db/Baglanti.h"
#include "platform/db/VeriHatasi.h"
#include "platform/print/KitapGonderici.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/TarihKutusu.h"
#include "platform/widgets/Twip.h"
#include "platform/widgets/VistaProgresbar.h"
#include "platform/xlsx/CalismaKitabi.h"
#include "shell/Pencereler.h"
#include "shell/Tekerlek.h"
#include "shell/Yerlesim.h"

namespace onm {
namespace {

const QString Bekleyiniz = QStringLiteral("Lütfen Bekleyiniz...");
const QString Tamamlandi = QStringLiteral("Tamamlandı.");

// How often a long search lets the window draw itself again.
constexpr int CizimAraligiMs = 100;

// Stands in when a definition has no columns, so that the model still gets a list. It is static
// because the caller receives a reference, which must outlive the call.
const std::vector<ListeSutunu>& bosSutunlar() {
    static const std::vector<ListeSutunu> yok;
    return yok;
}

}  // namespace

// The report's grid model: the member may show a cell its own way.
class RaporModeli : public ListeModeli {
  public:
    RaporModeli(const RaporFormu* pencere, const std::vector<ListeSutunu>& sutunlar,
                std::set<int> kirmizilar)
        : ListeModeli(sutunlar, std::move(kirmizilar), const_cast<RaporFormu*>(pencere)),
          pencere_(pencere) {}

    // Display text comes from the window's `hucre`, which falls back on `metin` and not on this
    // method; a fallback to data() would come straight back here and recurse without end.
    QVariant data(const QModelIndex& yer, int rol) const override {
        if (rol == Qt::DisplayRole && yer.isValid()) {
            return pencere_->hucre(yer.row(), yer.column());
        }
        if (rol == Qt::FontRole && yer.isValid() && pencere_->hucreKalin(yer.row(), yer.column())) {
            QFont f = pencere_->GRID1->font();
            f.setBold(true);
            return f;
        }
        return ListeModeli::data(yer, rol);
    }

  private:
    const RaporFormu* pencere_;
};

// `tanim_` is a reference, so the definition passed in must outlive the window. The frame is set
// up first because kontrolleriKur places its controls on Frames1 and connects StyleButon3.
// `etkinlesti` is called from a callback and not from here: during this constructor the derived
// override would not be reached yet.
RaporFormu::RaporFormu(const RaporFormuTanimi& tanim) : tanim_(tanim) {
    listePenceresiKur(this, tanim.ad, tanim.baslik,
                      {Frames2, CmbYzc, OpYzdr, OpExc, StyleButon3, StyleButon2, StyleButon1},
                      {"StyleButon3", "StyleButon2", "StyleButon1"}, tanim.yaziciAnahtari, Frames1);
    kontrolleriKur();
    tarihleriKur();
    etkinlesinceCalistir(this, [this] {
        // Repeated on each activation, so that with several report windows open the wheel belongs
        // to the one last activated.
        tekerlek().TekerlekFormu = this;
        TEKERLEKBAGLA(this);
        etkinlesti();
    });
    GRD1DZN();
}

RaporFormu::~RaporFormu() {
    // The wheel registration refers to this window, so it is given up before the window is gone.
    TEKERLEKBIRAK(this);
}

void RaporFormu::kontrolleriKur() {
    listeDugmeleriniKur(this, Frames1, Frames2, {BtnAra, BtnYzdr, BtnHelp, CIK, xxx},
                        tanim_.araSol);
    model_ = new RaporModeli(this, tanim_.sutunlar != nullptr ? *tanim_.sutunlar : bosSutunlar(),
                             tanim_.kirmizilar);
    GRID1 = modelIzgarasi(Frames1, model_, tanim_.izgaraTepe);

    MESGUL = cerceve(Frames1, "MESGUL", QString(), 240, 6515, 5000, 330);
    Bar = new VistaProgresbar(MESGUL);
    Bar->setObjectName(QStringLiteral("Bar"));
    twipYerlestir(Bar, 30, 30, 4940, 270);
    // A maximum of 0 would show the bar as busy; 1 with the value 0 keeps it empty until a search
    // starts.
    Bar->setMaximum(1);
    Bar->setDeger(0);
    LblKyt = etiket(Frames1, QString(), 240, 6865, 5000);
    LblKyt->setObjectName(QStringLiteral("LblKyt"));
    // The busy frame is only hidden, never left out, because mesgulBasla, ilerle and mesgulBitti
    // use Bar and LblKyt without a null check.
    MESGUL->setVisible(tanim_.mesgulCercevesi);
    LblKyt->setVisible(tanim_.mesgulCercevesi);

    // Has to come after listeDugmeleriniKur, which supplies the button.
    if (!tanim_.xKapatir) {
        // Only "Çıkış" closes these windows; their "X" answers nothing.
        xxx->disconnect(this);
    }
    if (tanim_.yardimBaglami != 0) {
        connect(BtnHelp, &StyleButon::clicked, this,
                [this] { yonetimKancalari().yardimGoster(tanim_.yardimBaglami); });
    }
    // Set on press and not on click: the event loop can still paint the label before the release
    // starts the search, which then holds the loop.
    connect(BtnAra, &StyleButon::pressed, this, [this] { LblKyt->setText(Bekleyiniz); });
    // FILTRELE is virtual, so the click reaches a derived class's checks first.
    connect(BtnAra, &StyleButon::clicked, this, &RaporFormu::FILTRELE);
    connect(StyleButon3, &StyleButon::clicked, this, &RaporFormu::Gonder);
    connect(GRID1, &QTableView::doubleClicked, this,
            [this](const QModelIndex& yer) { satiriAc(yer.row()); });
}

void RaporFormu::tarihleriKur() {
    if (tanim_.tarihKutulari == TarihKutulari::Yok) {
        return;
    }
    etiket(Frames1, tanim_.basEtiketi, 240, 420, 1000);
    DtBas = tarihKutusu(Frames1, "DtBas", 1260, 390);
    if (tanim_.tarihKutulari == TarihKutulari::BasVeBit) {
        etiket(Frames1, tanim_.bitEtiketi, 2880, 420, 1000);
        DtBit = tarihKutusu(Frames1, "DtBit", 3900, 390);
    }
}

// A failed guard returns before anything is changed. Errors from the printer list or from
// `yuklendi` are shown, but the load goes on. The default dates are set before `yuklendi`, so a
// derived class can read or replace them there, and the theme comes after it, so controls added
// there exist by then.
bool RaporFormu::Load() {
    if (!DONEMKONTROL()) {
        return false;
    }
    tekerlek().TekerlekFormu = this;
    TEKERLEKBAGLA(this);
    GRD1DZN();
    try {
        YAZICIDOLDUR();
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
    if (tanim_.tarihler == VarsayilanTarih::DonemTarih) {
        DONEMTARIH();
    } else if (tanim_.tarihler == VarsayilanTarih::DonemBugun) {
        DONEMBUGUN();
    }
    try {
        yuklendi();
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
    temaUygula(Frames1, Frames2);
    FORMBOYUTLA(QString::fromLatin1(tanim_.ad), this);
    raise();
    return true;
}

bool RaporFormu::DONEMKONTROL() const {
    const Oturum& o = oturum();
    switch (tanim_.koruma) {
        case DonemKorumasi::Tam:
            // The qualifier is needed: a plain DONEMKONTROL() would find this member and recurse.
            return onm::DONEMKONTROL();
        case DonemKorumasi::Kisa:
            return !o.SirketBaglanti.bos();
        case DonemKorumasi::Yok:
            break;
    }
    return true;
}

void RaporFormu::DONEMTARIH() {
    // "2024" gives 1 January and 31 December 2024. Text that is no number gives year 0, which
    // QDate holds invalid and QDateEdit ignores, so the pickers keep their dates.
    const int yil = oturum().Panel_Donem.trimmed().toInt();
    if (DtBas != nullptr) {
        DtBas->setDate(QDate(yil, 1, 1));
    }
    if (DtBit != nullptr) {
        DtBit->setDate(QDate(yil, 12, 31));
    }
}

void RaporFormu::DONEMBUGUN() {
    // A 29 February in a year without one becomes the 28th.
    if (DtBas != nullptr) {
        DtBas->setDate(donemBugun());
    }
}

void RaporFormu::YAZICIDOLDUR() {
    yazicilariDoldur(CmbYzc, tanim_.yaziciAnahtari);
}

void RaporFormu::YAZICIKAYDET() {
    try {
        YZCKAYDET(tanim_.yaziciAnahtari, CmbYzc->currentText().trimmed());
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void RaporFormu::OTOTAMAMLA(QComboBox* kutu, bool sagOk) {
    otoTamamla(kutu, true, sagOk);
}

void RaporFormu::mesgulBasla(int maksimum) {
    // With no maximum the bar runs as busy (the count is not known yet).
    Bar->setRange(0, std::max(0, maksimum));
    Bar->setDeger(0);
    adim_ = 0;
    // Painted at once, since the search holds the event loop until the first `ilerle`.
    Bar->repaint();
}

void RaporFormu::ilerle() {
    // The bar is set when it gains about a pixel: setting it costs more than a row.
    ++adim_;
    // The bar moves once the steps it lags behind reach a 500th of the maximum: with 5000 steps at
    // every 10th (10 * 500 = 5000), with 200 at every step. At maximum 0 it is left running as
    // busy.
    if (Bar->maximum() > 0 && (adim_ - Bar->value()) * 500 >= Bar->maximum()) {
        Bar->setDeger(adim_);
    }
    // A long search keeps the window drawn without taking the user's input in between.
    static QElapsedTimer cizim;
    // The timer is static, so all report windows share it; it is invalid on the very first step,
    // which therefore draws immediately.
    if (!cizim.isValid() || cizim.elapsed() >= CizimAraligiMs) {
        cizim.restart();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void RaporFormu::mesgulBitti() {
    // Ends the busy state, which would otherwise go on. Setting the maximum as the value below
    // also fills the bar when the search took fewer steps than estimated.
    if (Bar->maximum() == 0) {
        Bar->setRange(0, 1);
    }
    Bar->setDeger(Bar->maximum());
    LblKyt->setText(Tamamlandi);
}

int RaporFormu::adimTahmini(const QSqlDatabase&) {
    // The new rows are not in the model yet when this is asked, so it counts the previous search's
    // rows. The first search gets 0 and shows a busy bar.
    return static_cast<int>(satirlar().size());
}

void RaporFormu::FILTRELE() {
    std::vector<ListeSatiri> bulunan;
    try {
        const QSqlDatabase db = Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
        // The estimate stays inside the try because an override may query the database and throw.
        mesgulBasla(adimTahmini(db));
        bulunan = ara(db);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    // Reached only after a search without errors. `arandi` comes last, so totals worked out there
    // see the new rows.
    satirlariGoster(std::move(bulunan));
    mesgulBitti();
    GRD1DZN();
    arandi();
}

void RaporFormu::satirlariGoster(std::vector<ListeSatiri> satirlar) {
    model_->temizle();
    model_->ekle(std::move(satirlar));
}

void RaporFormu::GRD1DZN() {
    if (tanim_.sutunlar != nullptr) {
        sutunlariDuzenle(GRID1, *tanim_.sutunlar);
    }
}

void RaporFormu::MouseWheel(int, int Rotation, int, int) {
    // A grid 400 high with rows of 20 pages by 20 rows, one 150 high by 10 instead of 7. An empty
    // grid has row height 0, which must not become the divisor, so it takes 10.
    const int satirBoyu = GRID1->rowHeight(0);
    const int sayfa = std::max(10, satirBoyu > 0 ? GRID1->height() / satirBoyu : 10);
    const int ust = TopRow(GRID1);
    setTopRow(GRID1,
              Rotation <= 0 ? std::min(ust + sayfa, Rows(GRID1) - 1) : std::max(ust - sayfa, 1));
}

const std::vector<ListeSatiri>& RaporFormu::satirlar() const {
    return model_->satirlar();
}

QString RaporFormu::hucre(int satir, int sutun) const {
    const std::vector<ListeSatiri>& s = satirlar();
    if (satir >= 0 && satir < static_cast<int>(s.size())) {
        // An empty string from `hucreMetni` counts as an answer and shows a blank cell; only
        // nullopt hands over to the column's own formatting.
        if (std::optional<QString> m = hucreMetni(s[static_cast<std::size_t>(satir)], sutun)) {
            return *m;
        }
    }
    return model_->metin(satir, sutun);
}

std::optional<QString> RaporFormu::hucreMetni(const ListeSatiri&, int) const {
    return std::nullopt;
}

bool RaporFormu::hucreKalin(int satir, int sutun) const {
    const std::vector<ListeSatiri>& s = satirlar();
    return satir >= 0 && satir < static_cast<int>(s.size()) &&
           kalin(s[static_cast<std::size_t>(satir)], sutun);
}

bool RaporFormu::kalin(const ListeSatiri&, int) const {
    return false;
}

// Each returned row holds its boxes in the order YTL, USD, EURO, which bakiyeleriYaz relies on.
// Headings beyond the third are ignored. The controls get a size here, but all start at position
// 0,0.
std::vector<RaporFormu::BakiyeSatiri> RaporFormu::bakiyeBlogunuKur(
    const QStringList& satirBasliklari) {
    static const std::array<const char*, 3> sutunAdlari{"LblYtl", "LblUsd", "LblEuro"};
    static const std::array<const char*, 3> sutunMetinleri{"YTL", "USD", "EURO"};
    static const std::array<const char*, 3> satirAdlari{"LblDvrBky", "LblDonBky", "LblGenBky"};
    static const std::array<std::array<const char*, 3>, 3> kutuAdlari{{
        {"TxtYtlDvr", "TxtDvz1Dvr", "TxtDvz2Dvr"},
        {"TxtYtlDnm", "TxtDvz1Dnm", "TxtDvz2Dnm"},
        {"TxtYtlTplm", "TxtDvz1Tplm", "TxtDvz2Tplm"},
    }};
    for (std::size_t c = 0; c < 3; ++c) {
        denetim<QLabel>(Frames1, sutunAdlari[c], 0, 0, 1700, 255)
            ->setText(QString::fromLatin1(sutunMetinleri[c]));
    }
    std::vector<BakiyeSatiri> satirlar;
    for (std::size_t r = 0; r < std::min<std::size_t>(3, satirBasliklari.size()); ++r) {
        denetim<QLabel>(Frames1, satirAdlari[r], 0, 0, 1700, 255)->setText(satirBasliklari[r]);
        BakiyeSatiri kutular{};
        for (std::size_t c = 0; c < 3; ++c) {
            auto* k = denetim<QLineEdit>(Frames1, kutuAdlari[r][c], 0, 0, 1700, 315);
            k->setReadOnly(true);
            k->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            kutular[c] = k;
        }
        satirlar.push_back(kutular);
    }
    return satirlar;
}

void RaporFormu::bakiyeleriYaz(const BakiyeSatiri& kutular, const UcTutar& tutar) {
    for (Doviz d : {Doviz::Ytl, Doviz::Usd, Doviz::Euro}) {
        // The currency's enum value is the box index, so the Doviz order must match the column
        // order in bakiyeBlogunuKur.
        kutular[static_cast<std::size_t>(d)]->setText(tutarMetni(tutar[d], d));
    }
}

void RaporFormu::satiriAc(int) {}

void RaporFormu::Gonder() {
    raporuGonder(tanim_.sablon, cikti(), OpYzdr->isChecked(), CmbYzc->currentText().trimmed());
}

std::unique_ptr<CalismaKitabi> EXCELAC(const QString& sablon) {
    return SABLONAC(sablon);
}

void SUTUNSIL(CalismaKitabi& kitap, const QString& hucre) {
    // Only the leading letters count: "C1:C1" and "c1" both give "C". Text that starts otherwise,
    // such as "$C$1", gives 0 and removes nothing.
    static const QRegularExpression harfler(QStringLiteral("^([A-Za-z]+)"));
    const QRegularExpressionMatch m = harfler.match(hucre.trimmed());
    const int sutun = m.hasMatch() ? sutunNumarasi(m.captured(1).toUpper()) : 0;
    if (sutun > 0) {
        kitap.sutunSil(sutun);
    }
}

bool EXCELGONDER(const CalismaKitabi& kitap, const QString& sablon, bool yaziciya,
                 const QString& yazici) {
    QString hata;
    if (!kitabiGonder(kitap, sablon, yaziciya ? CiktiHedefi::Yazici : CiktiHedefi::Excel, yazici,
                      &hata)) {
        mesajGoster(hata);
        return false;
    }
    return true;
}

bool raporuGonder(const QString& sablon, const RaporCiktisi& cikti, bool yaziciya,
                  const QString& yazici) {
    const std::unique_ptr<CalismaKitabi> kitap = EXCELAC(sablon);
    // No message here, as opening the template has already dealt with a missing one.
    if (!kitap) {
        return false;
    }
    // Cells are written before columns go, because their addresses refer to the template's full
    // layout. Each removal shifts the rest: removing "C1" and then "D1" takes the template's
    // columns C and E.
    for (const auto& [adres, deger] : cikti.hucreler) {
        kitap->yazDeger(adres, deger);
    }
    for (const QString& hucre : cikti.silinecekSutunlar) {
        SUTUNSIL(*kitap, hucre);
    }
    return EXCELGONDER(*kitap, sablon, yaziciya, yazici);
}

}  // namespace onm
