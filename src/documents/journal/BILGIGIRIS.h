#pragma once

#include <QWidget>
#include <vector>

#include "documents/journal/GunlukGiris.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QRadioButton;
class QTableWidget;

namespace onm {

class Frames;
class StyleButon;

// The journal entry window: the postings of one month in a grid, typed cell by cell through
// one floating editor with a lookup panel for accounts and document types, saved row by row.
class BILGIGIRIS : public QWidget {
    Q_OBJECT

  public:
    BILGIGIRIS();
    bool Load();
    void yetkiUygula(int cevap);

    Q_INVOKABLE void FILTRELE();
    Q_INVOKABLE void GRD1DZN();
    Q_INVOKABLE void HESAPLA();
    Q_INVOKABLE void STNKONT();
    Q_INVOKABLE void GRD2DZN_3();
    Q_INVOKABLE void GRD2DZN_6();

    Frames* Frames1 = nullptr;
    Frames* Frames2 = nullptr;
    StyleButon* KAYDET = nullptr;
    StyleButon* CIK = nullptr;
    StyleButon* xxx = nullptr;
    StyleButon* BtnAra = nullptr;
    StyleButon* StyleButon1 = nullptr;  // "Simge"
    QComboBox* CmbDnm = nullptr;
    QRadioButton* Son20 = nullptr;
    QRadioButton* OpAll = nullptr;
    QTableWidget* GRID1 = nullptr;
    QProgressBar* Bar = nullptr;
    // A load or save that runs longer than this shows Bar.
    int ilerlemeEsigiMs = 1000;
    QLineEdit* Text2 = nullptr;
    QTableWidget* GRID2 = nullptr;
    QLineEdit* TxtAra = nullptr;
    QLabel* Image1 = nullptr;

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    void denetimleriKur();
    void KAYDET_Click();
    void BtnAra_Click();
    // Grid and model in step.
    QString hucre(int satir, int sutun) const;
    void hucreYaz(int satir, int sutun, const QString& metin);
    // A cell written again in its mask: a row as loaded stays unchanged.
    void bicimYaz(int satir, int sutun, const QString& metin);
    // Whether the row is a posting of another document; says so when the user edits it.
    bool belgeSatiri(int satir) const;
    bool belgeSatiriniReddet();
    void satirlariGoster();
    void satirEkle();
    int satir() const;
    int sutun() const;
    void git(int satir, int sutun);
    void satirDegisti();
    // The editor.
    void KUTUYERLESTIR();
    void editoruKonumla();
    bool noktaZatenVar(const QString& metin) const;
    void LISTEYERLESTIR();
    void editoruGoster();
    void hucredenCik();
    void editoruYaz();
    void hucredenAyrildi(int satir, int sutun);
    void tutariHesapla(int satir, int sutun);
    // Whether a cell left holds another figure than when the editor came to it (where it never
    // stood there, than the row's stored one).
    bool rakamDegisti(int satir, int sutun) const;
    void fiyatiMaskeyeGetir(int satir);
    void hesapla(int satir);
    bool tusBasildi(int tus);
    void karakterYazildi(const QString& metin);
    void tusBirakildi(int tus, const QString& yazilan);
    void metinDegisti();
    void hesaplariGoster();
    bool stokTesti() const;
    bool cekTesti() const;
    // The lookup panel.
    void panelGoster(bool on);
    void panelAc();
    void panelKatla();
    void evrakTurleriniYukle();
    void listeyiDoldur(const std::vector<BakmaSatiri>& liste, int sutunSayisi);
    void hesaplariListele(const QString& ad = QString());
    void sayfaEkle(const SayfaliModel::Sayfa& sayfa);
    void sonrakiSayfa();
    void listeAra();
    void listedenSec(bool enter);
    bool listeTusu(int tus, const QString& metin);

    std::vector<GunlukSatir> satirlar_;
    bool editorAcik_ = false;
    bool yaziliyor_ = false;
    // The cell the editor was placed on and the text it held then: a quantity or price left
    // holding the same figure works nothing out again.
    struct Varis {
        int satir = -1;
        int sutun = -1;
        QString metin;
    };
    Varis varis_;
    // Where the account list's reading stands, and how many of its rows are shown.
    SayfaliModel::Sayfalayici sayfalayici_;
    int gosterilen_ = 0;
};

}  // namespace onm
