#pragma once

#include <QWidget>
#include <optional>

#include "cash/KasaParcalari.h"
#include "cheques/CekBordrosu.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;

namespace onm {

class Frames;
class StyleButon;

// The cheque batch window: the cheques one posting kind moves at one date between two accounts,
// one grid line per cheque, saved as one document of type 15, loaded back by its number
// (BrdNo and Enter), deleted whole and printed as a batch sheet.
class CEKISLEMLERI : public QWidget {
    Q_OBJECT

  public:
    CEKISLEMLERI();
    ~CEKISLEMLERI() override;

    bool Load();
    void Activate();
    void yetkiUygula(int cevap);

    // Headings, widths and alignments of the grid; rows and cells stay.
    Q_INVOKABLE void DZN();
    // Per-currency totals and the weighted average due date of the lines.
    Q_INVOKABLE void HESAPLA();
    // The portfolio's hand-over of one cheque (cells of columns 2 to 9): into the first row
    // without a line number, never over a line already there; the batch date becomes today.
    Q_INVOKABLE void cekAktar(const QStringList& hucreler);
    // Before the portfolio hands cheques over: a stored batch on screen gives way to a new
    // one; a batch being entered does so only after a yes. False when the user keeps it, and
    // nothing is handed over.
    Q_INVOKABLE bool devirIcinHazirla();
    // Pages the grid by its visible rows (at least 10); up for a positive rotation.
    void MouseWheel(int MouseKeys, int Rotation, int Xpos, int Ypos);

    Frames* Frames1 = nullptr;
    QComboBox* CmbIslm = nullptr;
    QComboBox* CmbBrcHsp = nullptr;
    QComboBox* CmbAlcHsp = nullptr;
    QLineEdit* TxtEvr = nullptr;
    QLineEdit* BrdNo = nullptr;
    QLineEdit* TxtAck = nullptr;
    QComboBox* CmbPr = nullptr;
    QDateEdit* DtTrh = nullptr;
    QLineEdit* TxtDvzKur = nullptr;
    QLineEdit* TxtDvz2Kur = nullptr;
    QLineEdit* OrtVd = nullptr;
    QLineEdit* TxtAgrTrh = nullptr;
    QLineEdit* TxtRow = nullptr;
    QLineEdit* TxtCekNo = nullptr;
    QLineEdit* TxtHspNo = nullptr;
    QComboBox* CmbBnk = nullptr;
    QComboBox* TxtSb = nullptr;
    QComboBox* CmbPrBrm = nullptr;
    QLineEdit* TxtTtr = nullptr;
    QDateEdit* DtVade = nullptr;
    StyleButon* YENI = nullptr;
    StyleButon* StyleButon1 = nullptr;  // "Bul"
    StyleButon* KAYDET = nullptr;
    StyleButon* BtnYzdr = nullptr;
    StyleButon* Sil_ = nullptr;
    StyleButon* CIK = nullptr;
    StyleButon* StyleButon2 = nullptr;  // "Yardım"
    StyleButon* StyleButon3 = nullptr;  // "Ekle"
    StyleButon* StyleButon4 = nullptr;  // line "Sil"
    StyleButon* xxx = nullptr;
    QTableWidget* GRID1 = nullptr;
    QLabel* LblYtl = nullptr;
    QLabel* LblUsd = nullptr;
    QLabel* LblEuro = nullptr;
    QLineEdit* TxtYtlDvr = nullptr;
    QLineEdit* TxtDvz1Dvr = nullptr;
    QLineEdit* TxtDvz2Dvr = nullptr;

    // The print panel.
    Frames* Frames2 = nullptr;
    QComboBox* CmbYzc = nullptr;
    QRadioButton* OpYzdr = nullptr;
    QRadioButton* OpExc = nullptr;
    StyleButon* StyleButon6 = nullptr;  // "Gönder"
    StyleButon* StyleButon7 = nullptr;  // "Yzc.Kaydet"
    StyleButon* StyleButon5 = nullptr;  // "Çıkış"

    void KAYDET_Click();
    void Sil_Click();
    void YENI_Click();
    void BrdNo_Enter();
    void Ekle_Click();
    void GRID1_Click(int satir);
    void BtnYzdr_Click();
    void Gonder_Click();

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void closeEvent(QCloseEvent* olay) override;

  private:
    void portfoyuYenile();
    CekBordrosu bordroOku() const;
    void bordroYaz(const CekBordrosu& b);
    QList<CekSatiri> satirlar() const;
    void satirYaz(int satir, const CekSatiri& s);
    CekSatiri satir(int satir) const;
    void izgarayiBosalt();
    // The line's boxes made ready for a new line; its currency and due date stay.
    void satirAlanlariniBosalt();
    void baslikBosalt();
    void islemDegisti();
    void hesapListeleri();
    void hesapSecildi(QComboBox* kutu);
    void cekNoBirakildi();
    void kurBirakildi(QLineEdit* kutu);
    void tutarBirakildi();
    // The bank's branches; with `subeyiTut` the branch shown stays.
    void subeListesi(bool subeyiTut);
    void tarihDegisti();
    bool enterIleIlerle(QObject* nesne);

    std::optional<KasaHesabi> yukluBorclu_;
    std::optional<KasaHesabi> yukluAlacakli_;
    QString surum_;  // of the stored batch shown, as loaded or last saved here
    QString doluIslem_;
    bool listeDolduruluyor_ = false;
    GirisMetinleri girisMetinleri_;
};

}  // namespace onm
