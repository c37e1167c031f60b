#pragma once

#include <QHash>
#include <QPointer>
#include <QSqlDatabase>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "documents/EvrakModeli.h"
#include "documents/EvrakPolitikasi.h"
#include "documents/EvrakVerisi.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QRadioButton;
class QTableWidget;

namespace onm {

struct BaskiGirdisi;
class Frames;
class StyleButon;
struct FaturaYuklemeIstegi;
struct YuklenenFatura;

// The base of every document entry window: header, options, line entry, the 17-column line
// grid, totals, print and commission panels, the key chains and the hidden state boxes, with
// the public methods other windows call. What differs by document comes from its policy.
// The document's amounts live in the model; the boxes and the grid only show them.
class EvrakPenceresi : public QWidget {
    Q_OBJECT

  public:
    explicit EvrakPenceresi(std::unique_ptr<EvrakPolitikasi> politika);
    ~EvrakPenceresi() override;

    const EvrakPolitikasi& politika() const { return *politika_; }
    EvrakModeli& model() { return model_; }
    const EvrakModeli& model() const { return model_; }
    // The header boxes and the options into the model (the save reads the model after it).
    void basligiModeleYaz();
    // The model on screen: header boxes, options, grid and totals (a loader calls it after it
    // has filled the model; the save after it has written record numbers and lots back).
    void modeliGoster();
    // The document as printed: the boxes, the account's key and the grid as shown.
    BaskiGirdisi baskiGirdisi() const;

    // Opening: false when no company is open (the window then unloads).
    bool Load();
    // Read-only (2) leaves nothing that writes enabled.
    void yetkiUygula(int cevap);
    // The window became the active entry window: pickers hand their choice to it.
    void Activate();

    // Public methods other windows call.
    Q_INVOKABLE void FILTRELE();
    Q_INVOKABLE void HESAPLA();
    Q_INVOKABLE void TTRHESAPLA();
    // The card whose code stands in TxtStkKd into the line entry (pickers hand cards back
    // through it).
    Q_INVOKABLE virtual void STKARA();
    Q_INVOKABLE void VERIEKLE();
    // Whether the window may close: unsaved changes ask the document's question first.
    Q_INVOKABLE bool kapatilabilir();
    Q_INVOKABLE void TAKSITAC();
    // The instalment window this one opened saved or deleted the plan and hands back the
    // version it left (planSurumunuAl): the window's own next save or delete compares that one.
    Q_INVOKABLE void taksitPlaniKaydedildi(const QString& surum);
    Q_INVOKABLE void GRD1DZN();
    Q_INVOKABLE void GRD2DZN();
    Q_INVOKABLE void IGIC();
    Q_INVOKABLE void SGIC();
    Q_INVOKABLE void KALEMSIL();
    Q_INVOKABLE void YENI_Click();
    Q_INVOKABLE void KAYDET_Click();
    // Closing by "Çıkış" or the close box: asks while there are unsaved changes.
    Q_INVOKABLE void CIK_Click();

    // The document's engine behind a save: posts the model, answers the refusal or nothing.
    using BelgeKaydedici =
        std::function<std::optional<QString>(const QSqlDatabase& db, EvrakModeli& model)>;
    // The save of a document window: header checks in the order the user is told (type,
    // number, account), the rights, the posting through `kaydet` in one transaction; after the
    // commit the record numbers on screen, printing enabled, the plan handed to the instalment
    // window when `taksitli` says so, and the message. Whether it committed; a refusal or an
    // error leaves the window unsaved.
    bool belgeyiKaydet(const QString& numaraYok, const BelgeKaydedici& kaydet,
                       const std::function<bool(const EvrakModeli&)>& taksitli);
    // The plan of the saved number loaded into the instalment window, when TAKSITAC opened it.
    void taksitPlaniniYukle();
    // Loading by number: the number the window holds (TxtFtrNo, else TxtFtr), the request for
    // it, and the document read shown in place of everything shown before (no line, record
    // number or option survives, nor a line taken back into the entry; the depot box, the lot
    // switch and, without `taksitiAl`, the instalment tick stay as they are). The document then
    // counts as unchanged.
    QString yuklenecekNo() const;
    FaturaYuklemeIstegi yuklemeIstegi(const QString& no, bool komisyonla) const;
    void yukleneniGoster(YuklenenFatura& belge, const QString& no, bool taksitiAl);
    // A load by number that found nothing ("Kayıt Bulunamadı"): what the window shows stays, as
    // a new document under the number typed, which names no stored document any more.
    void yuklenemedi(const QString& no);
    // The delete button: the saved document on screen voided through `sil` (which answers how
    // many records it voided, or refuses with KayitReddi when the stored document is no longer
    // the version the window loaded) after the question, then the window emptied for a new
    // document; when nothing was voided the user is told and the window stays. Whether it
    // voided anything.
    bool belgeyiSil(const QString& soru,
                    const std::function<int(const QSqlDatabase& db, const QString& no)>& sil);
    // The type of the document on screen as it is stored (saved or loaded); empty for a new one.
    // A delete goes by it, never by the type box.
    const QString& kayitliTur() const { return kayitliTur_; }
    // A list opening its row: the type box shows the row's type, locked, and the next load by
    // number reads only a document of that type (one number may name several).
    void turuKilitle(const QString& tur);

    // Header.
    Frames* Frames1 = nullptr;
    QComboBox* CmbHspAd = nullptr;
    QLineEdit* TxtAhs = nullptr;
    QLineEdit* TxtGrp = nullptr;
    QLineEdit* TxtHsp = nullptr;
    QComboBox* Cmbİslm = nullptr;
    QLineEdit* TxtFtr = nullptr;
    QLineEdit* TxtFtrNo = nullptr;
    QLineEdit* DtTrh = nullptr;
    QLineEdit* DtVade = nullptr;
    QComboBox* CmbPrBrm = nullptr;
    QLineEdit* TxtDvzKur = nullptr;
    QLineEdit* TxtDvz2Kur = nullptr;
    QLineEdit* TxtAck = nullptr;
    QComboBox* CmbDp = nullptr;
    QComboBox* CmbPlsyr = nullptr;
    QComboBox* CmbTplmİsk = nullptr;
    QCheckBox* Chİsk = nullptr;
    QCheckBox* OpİskBrm = nullptr;
    QCheckBox* OpKdv = nullptr;
    QCheckBox* OpTkst = nullptr;
    QCheckBox* OpLot = nullptr;

    // Line entry.
    QLineEdit* TxtStkKd = nullptr;
    QLineEdit* TxtBrcd = nullptr;
    QLineEdit* TxtLot = nullptr;
    QComboBox* CmbStk = nullptr;
    QLineEdit* TxtMktr1 = nullptr;
    QComboBox* CmbBrm = nullptr;
    QComboBox* CmbBrmFyt = nullptr;
    QComboBox* CmbPr = nullptr;
    QLineEdit* TxtKdv = nullptr;
    QComboBox* Cmbİsk = nullptr;
    QLineEdit* Txtİsk = nullptr;
    QLineEdit* TxtTtr = nullptr;

    // Hidden state boxes.
    QLineEdit* KydYzdr = nullptr;
    QLineEdit* TxtRow = nullptr;
    QLineEdit* TxtSid = nullptr;
    QLineEdit* TxtKdvKyt = nullptr;
    QLineEdit* TxtPlKyt = nullptr;
    QLineEdit* TxtIskKyt = nullptr;
    QLineEdit* FtrNo = nullptr;

    // Grid and line description.
    QTableWidget* GRID1 = nullptr;
    Frames* BtnPop = nullptr;
    QLineEdit* TxtStAck = nullptr;

    // Totals.
    QLineEdit* TxtTplm = nullptr;
    QLineEdit* TxtİskTplm = nullptr;
    QLineEdit* TxtAraTplm = nullptr;
    QLineEdit* TxtKdvTplm = nullptr;
    QLineEdit* TxtGnTplm = nullptr;

    // Buttons.
    StyleButon* YENI = nullptr;
    StyleButon* KAYDET = nullptr;
    StyleButon* Sil_ = nullptr;
    StyleButon* BtnYzdr = nullptr;
    StyleButon* StyleButon9 = nullptr;  // "Grupla"
    StyleButon* YENIKART = nullptr;     // "Plasiyer"
    StyleButon* StyleButon1 = nullptr;  // "Bul"
    StyleButon* StyleButon2 = nullptr;  // "Yardım"
    StyleButon* CIK = nullptr;
    StyleButon* xxx = nullptr;
    StyleButon* StyleButon3 = nullptr;  // "Ekle"
    StyleButon* StyleButon4 = nullptr;  // "Sil" (line)
    StyleButon* StyleButon5 = nullptr;  // "Lot Listesi"
    StyleButon* BtnStLst = nullptr;     // "Stok Listesi"

    // Print panel.
    Frames* Frames2 = nullptr;
    QComboBox* CmbYzc = nullptr;
    QComboBox* CmbDzyn = nullptr;
    QRadioButton* OpYzdr = nullptr;
    QRadioButton* OpExc = nullptr;
    StyleButon* StyleButon6 = nullptr;   // "Çıkış"
    StyleButon* StyleButon7 = nullptr;   // "Gönder"
    StyleButon* StyleButon10 = nullptr;  // "Yzc.Kaydet"

    // Commission panel.
    Frames* Frames3 = nullptr;
    QTableWidget* GRID2 = nullptr;
    QLineEdit* TxtPlTtr = nullptr;
    StyleButon* StyleButon8 = nullptr;

    // Busy panel.
    Frames* MESGUL = nullptr;
    QProgressBar* Bar = nullptr;
    QLabel* LblKyt = nullptr;

    // The unit cost per first unit that the costing methods set for the stock and quantity in
    // the entry; none until one of them has run.
    std::optional<Ondalik> BirimMaliyet;

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void closeEvent(QCloseEvent* olay) override;

    // Hooks of the later subsystems: loading by number, the grouped view and the commission
    // computation. Empty here.
    virtual void evrakAc() {}
    virtual void grupla() {}
    // Leaves the grouped view, if it is shown, before the window takes another document.
    virtual void gruplamadanCik() {}
    virtual void plasiyerHesapla() {}
    // The document on screen printed through the panel's layout, printer and output option, by
    // the document's print rules; the panel goes back after a completed print.
    void belgeyiYazdir();
    // The print panel afresh: the document's layout, the printers and the user's stored
    // printer; the output choice stays as it is.
    void yazdirmaPaneliniHazirla();
    // The type was left: the document's own reaction (the salesman button).
    virtual void turBirakildi();
    // Takes line `satir` out of the document once the user agreed: from the model only, a
    // saved line's postings voided by the next save. False when no line was taken out (refused,
    // or the document's own removal did all there was to do).
    virtual bool kalemiCikar(int satir);
    // Set by a removal that handed the plan to the instalment window: the plan loads once the
    // removal's own message is closed.
    bool kalemPlaniYuklenecek_ = false;
    // Empties the line entry boxes and ends the editing of a line taken back ("Ekle" after its
    // line is written, "Sil" after its line is gone); the barcode box is the caller's.
    void girisSatiriniTemizle();
    // Where Enter and the Left arrow lead from a box, for a document whose chain differs.
    void zincirBagla(QWidget* kutu, QWidget* sonraki, QWidget* onceki);
    // Where the Right arrow leads from a box that moves on without sending Enter.
    void sagOkBagla(QWidget* kutu, QWidget* hedef);
    // Enter in the barcode box: the card found fills the line entry.
    virtual void barkodAra();
    // A barcode typed and left without Enter (a click, Tab): the card it names fills the line
    // entry as the barcode's Enter fills it, staying where the user went; no card of it leaves
    // the entry without a card, so "Ekle" cannot take the card shown before.
    void barkodBirakildi();
    // Moves the focus to a box, or along its chain when it cannot take it.
    void odakla(QWidget* w);
    // No card in the line entry: key, name, price and VAT emptied, the names listed again.
    void stokAlanlariniBosalt(bool lotVeBarkod);
    // The quick stock card, opened with a text in one of its boxes.
    void hizliStokKarti(const char* kutu, const QString& metin);
    // A quantity of 1 put in for the user: the first character he types in the box replaces it,
    // wherever a click put the caret, so it never stands beside the digits he types.
    void miktarOner();
    // The account of that card into the header as a look-up of its title takes it, the focus
    // left where it is.
    void hesapKartiniAl(const HesapKarti& h);

  private:
    struct Alan {
        QWidget* sonraki = nullptr;
        QWidget* onceki = nullptr;
        std::function<void()> enter;  // instead of moving on
        std::function<void()> sagOk;  // instead of sending Enter
        std::function<void()> birak;  // on losing the focus
        std::function<void()> odak;   // on getting the focus
        bool tumunuSec = true;
        bool enterYok = false;  // Enter does nothing
    };

    void kur();
    void basligiKur();
    void girisiKur();
    void altKismiKur();
    void panelleriKur();
    void zincirleriKur();
    Alan& alan(QWidget* w);
    bool tusIsle(QWidget* w, QKeyEvent* olay);

    // Header handlers. The account is its key: the title box is resolved again only when its
    // text is no longer the one the key came with; a title of several cards opens the list.
    void unvanCoz();
    QString hesapAnahtari() const;
    // The account whose code stands in TxtHsp into the header (FILTRELE); `ilerle` moves on to
    // the type as Enter does, a code left by a click or Tab stays where the user went.
    void hesapKoduCoz(bool ilerle);
    void hesabiAl(const HesapKarti& h);
    // The account's key, VAT option and (for a new document) currency into the header.
    void hesapAlanlariniYaz(const HesapKarti& h);
    // The card's own main account, group and id into the three account boxes.
    void hesapAnahtariniYaz(const HesapKarti& h);
    // No account: the three boxes emptied.
    void hesabiBirak();
    void hesapListedenSecildi(int sira);
    QWidget* hesapSecicisi(const QString& arama);
    void hizliHesapKarti(const QString& unvan);
    void numaraOner();
    void tarihTamamla(QLineEdit* kutu);
    void kurlariYenile();
    void depolariDoldur();
    void plasiyerleriDoldur();
    // The salesman box: a pick from its list keeps the salesman's key for as long as the box
    // shows that salesman's name; a typed name carries no key.
    void plasiyerSecildi(int sira);
    void plasiyeriGoster(const QString& ad, const std::optional<PlasiyerHesabi>& hesap);
    std::optional<PlasiyerHesabi> secilenPlasiyer() const;
    void genelIskontoDegisti();
    void genelOranDegisti();
    // The line-discount boxes locked while the discount is taken on the total.
    void iskontoKilitleri(bool genel);
    void lotDegisti();

    // Line-entry handlers.
    void stokAdlariniDoldur(bool sirala);
    void stokAdiCoz();
    // Leaving the code box: a code of another card than the line holds fills the line as
    // STKARA does; an unknown code empties the card's fields.
    void stokKoduBirakildi();
    // Enter in the code box: STKARA, or for a document whose Enter sets the quantity to 1, the
    // same look-up with the quantity reset; the code of the card the entry already holds only
    // moves on, as leaving the box does.
    void stokKoduEnter();
    void stokKoduYukle(bool miktariSifirla);
    // Whether a card looked up is the one the line entry already holds.
    bool girisinKarti(const std::optional<EvrakStokKarti>& kart) const;
    void birimSecildi();
    void fiyatOnayla();
    void fiyatParasiSecildi();
    void iskontoOraniBirakildi();
    void miktarBirakildi();
    void iskontoBirakildi();
    void tutarBirakildi();
    void lotBirakildi();
    void tutarEnter();
    void kartiYaz(const EvrakStokKarti& kart, const QString& fiyatMaskesi, bool kodlaBirlikte);
    void stokSecicisi(const QString& ad);
    // The stock list, set to hand its choice back to this window.
    QWidget* stokListesiAc();
    // The lot list, set the same way.
    QWidget* lotListesiAc();

    // Grid.
    void izgarayiYaz();
    void satirYaz(int satir);
    // The line a new entry joins when the document merges repeated stock; -1 for none.
    int birlesecekKalem(const EvrakKalemi& k) const;
    void satiriGeriAl(int satir);
    // Whether the price box holds, as a YTL price, the price the line taken back was worked
    // from: it keeps every decimal it has and the line keeps its price, so the line added again
    // unchanged keeps its amount.
    bool geriAlinanFiyat(const std::optional<Ondalik>& fiyat) const;
    // The mask of a YTL price taken back: the price decimals, or more where the price has them.
    QString geriAlinanFiyatMaskesi(const Ondalik& fiyat) const;
    void aciklamaAc(const QPoint& nokta);
    void aciklamaDegisti(const QString& metin);
    void duzenlemeyiYaz();

    // The cost of the line being entered by a costing method (sets BirimMaliyet, answers the
    // whole quantity's cost): of the quantity typed, or of `miktar` with the saved record
    // `kendi` left out. The cost of a line out of a lot. A quantity of the entry's card and
    // unit in the card's first unit as the save moves it: a line taken back moves the figure
    // it stored while its goods stand, so its cost is that of what it moves.
    Ondalik satirMaliyeti(MaliyetYontemi yontem);
    Ondalik satirMaliyeti(MaliyetYontemi yontem, const Ondalik& miktar, const QString& kendi);
    std::optional<Ondalik> lotSatirMaliyeti(const QString& lot, const Ondalik& miktar) const;
    std::optional<Ondalik> birinciBirimde(const Ondalik& miktar) const;

    // Options into the model; the line being entered as numbers.
    void secenekleriAl();
    SatirGirdisi satirGirdisi() const;
    // The line's own discount rate: none taken while the discount is on the total.
    std::optional<Ondalik> satirIskontoOrani() const;
    void kaydedilmedi();
    void tipAtama(QComboBox* kutu, bool geriTusMuaf);

    std::unique_ptr<EvrakPolitikasi> politika_;
    EvrakModeli model_;
    QHash<QObject*, Alan> alanlar_;
    // The last key in the account or stock name combo was Backspace.
    bool geriTus_ = false;
    bool yukleniyor_ = false;
    // The quantity box holds the 1 miktarOner put there, untouched since.
    bool miktarOnerisi_ = false;
    // The barcode box was typed into since its last look-up.
    bool barkodYazildi_ = false;
    // The account code box was typed into since its last look-up: leaving it looks the code up,
    // or the document would go to the code typed under the title and group of the account before.
    bool hesapKoduYazildi_ = false;
    // The title the account key was set with, and the key whose card was taken into the
    // header (VAT option, currency, discount lists).
    QString anahtarUnvani_;
    QString uygulananAnahtar_;
    // The key of the account whose look-up by code last set the discount rates: looked up
    // again, the same account keeps the rates typed since.
    QString iskontoAnahtari_;
    // The account key the stored document shown was loaded or saved with.
    QString kayitliAnahtar_;
    QString kayitliTur_;
    QString kilitliTur_;  // the type a list handed over, until the document is loaded
    // The salesman last picked or loaded, and the name it was shown with.
    std::optional<PlasiyerHesabi> plasiyerHesabi_;
    QString plasiyerAdi_;
    // The salesman's name was typed since the list was last used: the box then matching an item
    // of that name on leaving is no pick (two salesmen may share it).
    bool plasiyerYazildi_ = false;
    // The title box's list was used (opened and clicked, or the arrow keys) just now.
    bool listedenSecim_ = false;
};

}  // namespace onm
