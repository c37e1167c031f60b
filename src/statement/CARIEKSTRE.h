#pragma once

#include <QStringList>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "shell/FORMAC.h"
#include "statement/EkstreIslemleri.h"
#include "statement/EkstreKaynagi.h"
#include "statement/EkstreSekmeleri.h"
#include "trips/SeferIslemleri.h"

class QCheckBox;
class QComboBox;
class QRadioButton;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;

namespace onm {

class EkstreIzgarasi;
class Frames;
class Izgara;
class StyleButon;
class VistaProgresbar;

// The statement workbench of one current account: its movements with the balances, its open
// dispatch notes and orders, its instalments and notes, each on a tab of its own.
class CARIEKSTRE : public QWidget, public EkstreKaynagi {
    Q_OBJECT

  public:
    CARIEKSTRE();
    // The load sequence; false when nobody is logged into a company.
    bool Load();

    // The tab names `TxtDrm` holds (after trimming).
    static QString sekmeAdi(int sekme);

    Q_INVOKABLE void FILTRELE();
    Q_INVOKABLE void GRD1DZN();
    Q_INVOKABLE void GRD1HSP();
    Q_INVOKABLE void IRSFILTRELE();
    Q_INVOKABLE void GRD3DZN();
    Q_INVOKABLE void GRD3HSP();
    Q_INVOKABLE void SIPFILTRELE();
    Q_INVOKABLE void GRD4DZN();
    Q_INVOKABLE void GRD4HSP();
    Q_INVOKABLE void TFILTRELE();
    Q_INVOKABLE void GRD2DZN();
    Q_INVOKABLE void NFILTRELE();
    Q_INVOKABLE void GRD5DZN();
    Q_INVOKABLE void NAKFILTRELE();
    Q_INVOKABLE void NAKYIFILTRELE();
    Q_INVOKABLE void GRD6DZYN();
    Q_INVOKABLE void GRD7DZYN();
    Q_INVOKABLE void NAKHESAPLA();
    Q_INVOKABLE void NAKYIHESAPLA();
    // The trip invoice of the ticked trips abroad, of the ticked domestic trips, and the domestic
    // variant that no control calls.
    Q_INVOKABLE void FTR();
    Q_INVOKABLE void FTRYI();
    Q_INVOKABLE void YIFATURA();
    Q_INVOKABLE void EVRFILT();
    Q_INVOKABLE void ACKFILT();
    Q_INVOKABLE void SIRALA_ART();
    Q_INVOKABLE void SIRALA_AZL();
    Q_INVOKABLE void FILTKALDIR();

    // Refreshes the active tab by TxtDrm (the search button and every activation).
    void sekmeyiYenile();

    Frames* Frames1 = nullptr;
    Frames* Tb1 = nullptr;
    Frames* Frames2 = nullptr;
    StyleButon* BtnFtr = nullptr;
    StyleButon* BtnIrs = nullptr;
    StyleButon* BtnYzdr = nullptr;
    StyleButon* YENIKART = nullptr;
    StyleButon* StyleButon9 = nullptr;
    StyleButon* CIK = nullptr;
    StyleButon* BtnHelp = nullptr;
    StyleButon* xxx = nullptr;
    StyleButon* BtnAra = nullptr;
    QLineEdit* TxtAhs = nullptr;
    QLineEdit* TxtGrp = nullptr;
    QLineEdit* TxtHsp = nullptr;
    QLineEdit* TxtHspAd = nullptr;
    QLineEdit* TxtDrm = nullptr;
    QDateEdit* DtBas = nullptr;
    QDateEdit* DtBit = nullptr;
    QCheckBox* OpShwDvz1 = nullptr;
    QCheckBox* OpShwDvz2 = nullptr;
    // The tab buttons left to right: Ekstre, İrsaliye, Sipariş, Taksitli Satış, Notlar,
    // Y.D.Sevk., Y.İ.Sevk.
    std::array<StyleButon*, 7> sekmeDugmeleri{};
    EkstreIzgarasi* GRID1 = nullptr;
    Izgara* GRID2 = nullptr;
    Izgara* GRID3 = nullptr;
    Izgara* GRID4 = nullptr;
    Izgara* GRID5 = nullptr;
    Izgara* GRID6 = nullptr;
    Izgara* GRID7 = nullptr;
    QLabel* LblDvrBky = nullptr;
    QLabel* LblDonBky = nullptr;
    QLabel* LblGenBky = nullptr;
    // Rows carried-in, period, general; columns YTL, USD, EURO.
    std::array<std::array<QLineEdit*, 3>, 3> bakiyeKutulari{};
    // Debit and credit of all time: YTL, USD, EURO.
    std::array<QLineEdit*, 3> borcKutulari{};
    std::array<QLineEdit*, 3> alacakKutulari{};
    QMenu* CREKSTMENU = nullptr;

    // The trip invoice panel (inside Frames2).
    StyleButon* BtnKyt = nullptr;
    StyleButon* Command1 = nullptr;  // "Fatura Yazdır": no operation
    StyleButon* Command2 = nullptr;
    StyleButon* StyleButon7 = nullptr;
    QLineEdit* TxtFtr = nullptr;
    QComboBox* CmbIcr = nullptr;  // "Cmbİcr": service cards, each carrying its key
    QDateEdit* DtFtr = nullptr;
    QLineEdit* TxtAck = nullptr;
    QDateEdit* DtVade = nullptr;
    QComboBox* CmbPr = nullptr;
    QComboBox* CmbKdv = nullptr;
    QLineEdit* TxtDvzKur = nullptr;
    QLineEdit* TxtDvz2Kur = nullptr;
    QRadioButton* OpKdvD = nullptr;
    QRadioButton* OpKdvH = nullptr;
    // Rows TOPLAM, KDV, GENEL TOPLAM; columns YTL, USD, EURO.
    std::array<std::array<QLineEdit*, 3>, 3> seferToplamKutulari{};
    Frames* MESGUL = nullptr;
    VistaProgresbar* Bar = nullptr;
    QLabel* LblKyt = nullptr;

    // The state of the order and the filters (window-level, kept across refreshes).
    EkstreSirasi sira;
    EkstreFiltresi filtre;

    // What the lists show, row for row under the heading.
    const Ekstre& ekstre() const override { return ekstre_; }
    const std::vector<AcikSatir>& irsaliyeler() const { return irsaliyeler_; }
    const std::vector<AcikSatir>& siparisler() const { return siparisler_; }
    const std::vector<TaksitSatiri>& taksitListesi() const { return taksitler_; }
    const std::vector<SeferSatiri>& seferListesi(SeferTuru tur) const {
        return tur == SeferTuru::YurtIci ? yurtIci_ : yurtDisi_;
    }

  protected:
    void closeEvent(QCloseEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    void denetimleriKur();
    void sekmeleriKur();
    void toplamBlogunuKur();
    Izgara* izgaraKur(const char* ad);
    void sekmeSec(int sekme);
    int etkinSekme() const;
    CariHesap hesap() const;
    void dovizSecenegi(int hangisi, bool goster);
    void etkinlesti();
    // The account and dates a statement fill reads.
    QStringList ekstreAnahtari() const;

    void ekstreyiDoldur();
    void acikDoldur(AcikTur tur);
    void acikDuzen(AcikTur tur);
    void acikHesapla(AcikTur tur);
    void acikBasildi(AcikTur tur, int satir, int sutun);
    void acikBelgeAc(AcikTur tur, int satir, int sutun);
    void donusturmeyeGonder(bool irsaliyeye);

    void seferPaneliniKur();
    void seferPaneliniYukle();
    void seferPaneliniOneGetir();
    void seferPaneliniGeriGonder();
    Izgara* seferIzgarasi(SeferTuru tur) const;
    std::vector<SeferSatiri>& seferleri(SeferTuru tur);
    SeferTuru etkinSeferTuru() const;
    void seferDoldur(SeferTuru tur);
    void seferDuzen(SeferTuru tur);
    void seferHesapla(SeferTuru tur);
    void seferBasildi(SeferTuru tur, int satir, int sutun);
    void seferFaturalandir(SeferTuru tur);
    void kdvOraniDegisti();
    void kdvOraniBirakildi();
    void paraBirimiDegisti();
    void hizmetListesiniDoldur();
    void seferPaneliniKapat();
    // What a trip list was filled for: the account, its title and the period its trips cover.
    struct SeferListesiKaynagi {
        SeferHesabi hesap;
        EkstreBasligi baslik;
    };
    SeferListesiKaynagi seferListesiKaynagi(SeferTuru tur) const;
    void sevkMektubuHazirla();

    void satirBelgesiniAc();
    void taksitAc();
    void notAc();
    void yeniNot();
    void cariKartAc();
    Acilis yazmakIcinAc(const QString& ad);
    void sagMenu(const QPoint& yer);

    Ekstre ekstre_;
    // What the statement was filled for in the current turn of the event loop; empty after it.
    QStringList tazeEkstre_;
    std::vector<AcikSatir> irsaliyeler_;
    std::vector<AcikSatir> siparisler_;
    std::vector<TaksitSatiri> taksitler_;
    std::vector<NotSatiri> notlar_;
    std::vector<SeferSatiri> yurtDisi_;
    std::vector<SeferSatiri> yurtIci_;
    // Abroad, domestic; none until that list is first filled.
    std::array<std::optional<SeferListesiKaynagi>, 2> seferKaynaklari_;
    // The trip invoice this window posted last: a cover letter of that account under its
    // number lists it, under the title and period of the list its trips were ticked in.
    struct SonSeferFaturasi {
        SeferTuru tur;
        QString no;
        SeferHesabi hesap;
        EkstreBasligi baslik;
    };
    std::optional<SonSeferFaturasi> sonSeferFaturasi_;
};

}  // namespace onm
