#pragma once

#include <QWidget>
#include <array>

#include "stock/StokKartIslemleri.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace onm {

class Frames;
class StyleButon;

// The stock card window and the quick stock card: one window family, the boxes of the card,
// its load by code, its save and delete. The two differ where their variant says.
class StokKartPenceresi : public QWidget {
    Q_OBJECT

  public:
    explicit StokKartPenceresi(KartCesidi cesit);
    ~StokKartPenceresi() override;

    bool Load();
    // Clears the window to a new card.
    Q_INVOKABLE virtual void temizle();

    // The card as the boxes show it, and showing one.
    StokKarti kart() const;
    void kartiGoster(const StokKarti& k);

    void yukle();       // Enter in the code box
    void kodDenetle();  // the code box losing the focus
    void KAYDET_Click();
    void Sil_Click();
    void resimSec();  // double click on the picture

    Frames* Frames1 = nullptr;
    Frames* Frames2 = nullptr;
    Frames* Frames3 = nullptr;
    Frames* Frames4 = nullptr;
    StyleButon* StyleButon1 = nullptr;  // "Bul"
    StyleButon* StyleButon2 = nullptr;  // "Yardım"
    StyleButon* CIK = nullptr;
    StyleButon* Sil_ = nullptr;
    StyleButon* YENI = nullptr;
    StyleButon* KAYDET = nullptr;
    StyleButon* xxx = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image3 = nullptr;
    QLabel* Image4 = nullptr;  // the quick card's
    QLineEdit* STOKKODTEXT = nullptr;
    QLineEdit* STOKADTEXT = nullptr;
    QComboBox* GRUPCOMBO = nullptr;
    QComboBox* BIRIM1COMBO = nullptr;
    QComboBox* BIRIM2COMBO = nullptr;
    QLineEdit* CARPAN = nullptr;
    QLabel* LblCarpan = nullptr;  // how the factor reads in the units chosen
    QComboBox* KDVCOMBO = nullptr;
    QLineEdit* BARKODTEXT = nullptr;
    QLineEdit* STOKKOD2TEXT = nullptr;
    QLineEdit* FYT1TEXT = nullptr;
    QLineEdit* FYT2TEXT = nullptr;
    QLineEdit* FYT3TEXT = nullptr;
    QComboBox* PARABIRIM1 = nullptr;
    QComboBox* PARABIRIM2 = nullptr;
    QComboBox* PARABIRIM3 = nullptr;
    QComboBox* DEPOCOMBO = nullptr;
    QLineEdit* TxtMin = nullptr;  // the stock card's
    QLineEdit* TxtMax = nullptr;  // the stock card's
    QCheckBox* ChHzmt = nullptr;
    QLineEdit* SIDTEXT = nullptr;
    QLineEdit* ENTEXT = nullptr;
    QLineEdit* BOYTEXT = nullptr;
    QLineEdit* YUKSEKLIKTEXT = nullptr;
    QLabel* STOKIMAGE = nullptr;
    QLineEdit* IMAGE_PATH = nullptr;
    QLineEdit* BAKIYETEXT = nullptr;
    QLineEdit* TxtLotNo = nullptr;
    QLineEdit* TxtAlisFyt = nullptr;
    QLineEdit* KYT = nullptr;

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    // Whether the user may write cards here; says so when not.
    virtual bool yazabilir() = 0;
    // After a completed save of a card now on screen.
    virtual void kaydedildi(const KartKaydi& sonuc) = 0;
    KartCesidi cesit() const { return cesit_; }
    void kutulariBosalt();
    void resmiGoster(const QString& yol);
    void hizmetDegisti(bool hizmet);
    void sayiKutusuCikti(QLineEdit* kutu);
    void paraBirimiSecildi(int sira);
    void carpanAnlaminiGoster();
    void stokListesiniAc();
    // Moves the card's earlier postings (the user's Yes after a save); the window then holds
    // the card's version after the move, so its next save or delete is its own.
    void oncekileriTasi();

  private:
    KartCesidi cesit_;
    QString secilenResim_;
    QString surum_;  // of the stored card shown, as loaded or last saved here
    // The currency each price box was last shown in.
    std::array<QString, 3> fiyatParalari_{QStringLiteral("YTL"), QStringLiteral("YTL"),
                                          QStringLiteral("YTL")};
    // The stored prices of the card shown and the texts it was loaded with.
    std::array<std::optional<double>, 3> yuklenenFiyat_;
    std::array<QString, 3> yuklenenFiyatMetni_;
};

// The stock card window "Stok Kartları".
class STOKKART : public StokKartPenceresi {
    Q_OBJECT

  public:
    STOKKART();
    void yetkiUygula(int cevap);

  protected:
    bool yazabilir() override;
    void kaydedildi(const KartKaydi& sonuc) override;
};

// The quick stock card an entry window opens for an item that has no card yet.
class HIZLISTOKKARTTANIM : public StokKartPenceresi {
    Q_OBJECT

  public:
    HIZLISTOKKARTTANIM();
    bool Load();
    void temizle() override;

  protected:
    bool yazabilir() override;
    void kaydedildi(const KartKaydi& sonuc) override;
};

}  // namespace onm
