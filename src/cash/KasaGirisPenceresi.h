#pragma once

#include <QWidget>
#include <optional>

#include "cash/CiktiPaneli.h"
#include "cash/KasaIslemleri.h"
#include "cash/KasaParcalari.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace onm {

class Frames;
class StyleButon;

// What the windows that enter one cash posting share: the entry boxes under a posting kind,
// the button row, the receipt's print panel, and the handling of the amounts and currency.
class KasaGirisPenceresi : public QWidget {
    Q_OBJECT

  public:
    bool Load();
    void yetkiUygula(int cevap);

    virtual void KAYDET_Click() = 0;
    virtual void Sil_Click() = 0;
    virtual void YENI_Click() = 0;
    // Enter in KytNo: the posting of that number.
    virtual void KytNo_Enter() = 0;
    virtual void Gonder_Click() = 0;

    // An account a caller hands over by its key, into the credit box or the debit box: a title
    // that several accounts share still names this one.
    Q_INVOKABLE virtual void hesapAnahtariYaz(bool alacak, int ana, const QString& grup,
                                              const QString& kod, const QString& ad);

    Frames* Frames1 = nullptr;
    QLabel* Image1 = nullptr;
    QDateEdit* DtTrh = nullptr;
    QDateEdit* DtVade = nullptr;
    QLineEdit* TxtEvrNo = nullptr;
    QLineEdit* KytNo = nullptr;
    QComboBox* CmbIslm = nullptr;
    QComboBox* CmbBrcHsp = nullptr;
    QComboBox* CmbAlcHsp = nullptr;
    QLineEdit* TxtAck = nullptr;
    QComboBox* CmbPrBrm = nullptr;
    QLineEdit* TxtYtl = nullptr;
    QLineEdit* TxtUsd = nullptr;
    QLineEdit* TxtEuro = nullptr;
    QLineEdit* TxtKur = nullptr;
    StyleButon* YENI = nullptr;
    StyleButon* KAYDET = nullptr;
    StyleButon* BtnYzdr = nullptr;
    StyleButon* Sil_ = nullptr;
    StyleButon* CIK = nullptr;
    StyleButon* StyleButon2 = nullptr;  // "Yardım"

    // The print panel.
    Frames* Frames2 = nullptr;
    QComboBox* CmbYzc = nullptr;
    QRadioButton* OpYzdr = nullptr;
    QRadioButton* OpExc = nullptr;
    StyleButon* StyleButon3 = nullptr;   // "Gönder"
    StyleButon* StyleButon10 = nullptr;  // "Yzc.Kaydet"
    StyleButon* StyleButon6 = nullptr;   // "Çıkış"

  protected:
    // Sizes in twips of the window and of what differs between the windows.
    struct Duzen {
        const char* ad;
        QString baslik;
        QString cerceveBasligi;
        float en;
        float boy;
        float panelSol;
        float satirAraligi;
        float listeEni;
        // The posting number box inside the document-number box.
        float kayitNoSol;
        float kayitNoEni;
        QString yaziciAnahtari;
        YaziciKutusu yaziciKutusu;
    };

    explicit KasaGirisPenceresi(const Duzen& duzen);

    // The tab order of the entry boxes, and this window's filter on `suzulenler`.
    void girisSirasi(std::initializer_list<QObject*> suzulenler);
    KasaFisi kasaFisi() const;
    // The boxes of a loaded posting but its currency and its number.
    void fisYaz(const KasaFisi& f);
    KasaTutarlari tutarlar() const;
    void tutarlariYaz(const KasaTutarlari& t);
    // The boxes of a new posting but the currency.
    void girisiBosalt();
    QLineEdit* tutarKutusu(const QString& doviz) const;
    // The currency's row: its rate and its amount box the only one open (returned); for YTL the
    // other amounts zeroed, with `ytlSifirla` the YTL amount too.
    QLineEdit* dovizSatiri(bool ytlSifirla);
    // Only the amount box of the currency open (returned; none for another text).
    QLineEdit* tutarKutusunuAc(const QString& doviz);
    // The amounts worked out again as the amount box `kutu` is left.
    KasaTutarlari tutarBirakildi(QObject* kutu) const;
    // Enter in KytNo loads its posting, in a box of the entry order moves to the next; false for
    // a box outside these.
    bool enterIleIlerle(QObject* nesne);

    std::optional<KasaHesabi> yukluBorclu_;
    std::optional<KasaHesabi> yukluAlacakli_;
    QString surum_;  // of the stored posting shown, as loaded or last saved here
    GirisMetinleri girisMetinleri_;

  private:
    QString yaziciAnahtari_;
};

}  // namespace onm
