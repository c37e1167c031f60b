#pragma once

#include <QWidget>
#include <array>
#include <optional>

#include "accounts/CariKartIslemleri.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

namespace onm {

class Frames;
class StyleButon;

// The customer and supplier card: one card at a time, entered, loaded by its code, saved with
// its opening balances and deleted. Other windows bring a card in by writing MID2TEXT and
// sending Enter, or open a quick card for a typed title (HIZLIKART, or UNVANTEXT and TxtFrm).
class CARIKART : public QWidget {
    Q_OBJECT

  public:
    CARIKART();

    bool Load();

    // A quick card for a document window: always a new card with the typed title, handed back
    // on save to the window named by the caller code ("FTR", "IRS", "SIP", "PSN").
    Q_INVOKABLE void HIZLIKART(const QString& unvan, const QString& cagiran);

    void YENI_Click();
    void KAYDET_Click();
    void Sil_Click();
    void StyleButon1_Click();
    // Enter in the code box: the card of that code, or a new card that takes it.
    void MID2TEXT_Enter();

    Frames* Frames1 = nullptr;
    QLabel* Image1 = nullptr;
    StyleButon* YENI = nullptr;
    StyleButon* StyleButon1 = nullptr;
    StyleButon* KAYDET = nullptr;
    StyleButon* Sil_ = nullptr;
    StyleButon* CIK = nullptr;
    StyleButon* StyleButon2 = nullptr;
    StyleButon* xxx = nullptr;

    QLineEdit* MID2TEXT = nullptr;
    QLineEdit* UNVANTEXT = nullptr;
    QLineEdit* TAMUNVANTEXT = nullptr;
    QLineEdit* VDTEXT = nullptr;
    QLineEdit* VNTEXT = nullptr;
    QComboBox* CARITURCOMBO = nullptr;
    QComboBox* GRUPCOMBO = nullptr;
    QComboBox* PARACOMBO = nullptr;
    QLineEdit* YETKILITEXT = nullptr;
    QCheckBox* KDV = nullptr;
    QLineEdit* DUZENLE = nullptr;
    QLineEdit* TxtFrm = nullptr;

    QTabWidget* TabKontrol1 = nullptr;
    QLineEdit* ADRTEXT = nullptr;
    QComboBox* CmbUlke = nullptr;
    QComboBox* ILCOMBO = nullptr;
    QLineEdit* ILCETEXT = nullptr;
    QLineEdit* EMAILTEXT = nullptr;
    QLineEdit* WEBTEXT = nullptr;
    QLineEdit* TEL1TEXT = nullptr;
    QLineEdit* TEL2TEXT = nullptr;
    QLineEdit* FAXTEXT = nullptr;
    QLineEdit* GSMTEXT = nullptr;
    QLineEdit* TxtUlke = nullptr;
    QLineEdit* TxtIl = nullptr;
    QLineEdit* YTLBORC = nullptr;
    QLineEdit* YTLALACAK = nullptr;
    QLineEdit* DVZ1BORC = nullptr;
    QLineEdit* DVZ1ALACAK = nullptr;
    QLineEdit* DVZ2BORC = nullptr;
    QLineEdit* DVZ2ALACAK = nullptr;
    QLineEdit* CKD1 = nullptr;
    QLineEdit* CKD2 = nullptr;
    QLineEdit* CKD3 = nullptr;
    QPlainTextEdit* NOTLARTEXT = nullptr;
    QLineEdit* ISKTEXT1 = nullptr;
    QLineEdit* ISKTEXT2 = nullptr;
    QLineEdit* ISKTEXT3 = nullptr;

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void closeEvent(QCloseEvent* olay) override;

  private:
    void basligiKur();
    void sekmeleriKur();
    void sekme0(QWidget* sayfa);
    void sekme1(QWidget* sayfa);
    void sekme2(QWidget* sayfa);
    void sekme3(QWidget* sayfa);
    void sekmeSirasi();
    void baglantilar();

    CariKartFormu formuOku() const;
    // Writes the boxes the engine filled; the combos are set by the load itself.
    void formuYaz(const CariKartFormu& f);
    void turSecildi();
    void turleriDoldur();
    void yeniKart(bool unvaniKoru);
    void hizliKartAc(bool unvaniKoru);
    void ulkeyeGirildi();
    void ulkedenCikildi();
    void ildenCikildi();
    void koddanCikildi();
    void tutardanCikildi(QLineEdit* kutu, int para);
    // The currency whose mask an amount or discount box takes; nothing for any other box.
    std::optional<int> tutarParasi(const QObject* kutu) const;
    // The country and province combos show the names of the codes the card holds.
    void ulkeVeIliGoster(const CariKartFormu& f);
    bool cagiranaVer(const CariKartFormu& f, const QString& mid1);
    void kapanirken();

    std::array<QLineEdit*, CariParaSayisi> borcKutulari() const;
    std::array<QLineEdit*, CariParaSayisi> alacakKutulari() const;
    std::array<QLineEdit*, CariParaSayisi> kayitKutulari() const;
    std::array<QLineEdit*, 3> iskontoKutulari() const;

    QString surum_;  // of the stored card shown, as loaded or last saved here
    // The type whose groups the group list holds: choosing it again keeps the group shown.
    QString gruplarinTuru_;
    // The text of the amount or discount box that has the focus, as it stood when entered.
    QString girisMetni_;
};

}  // namespace onm
