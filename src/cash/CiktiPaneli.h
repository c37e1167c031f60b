#pragma once

#include <QString>

class QComboBox;
class QRadioButton;
class QWidget;

namespace onm {

class Frames;
class StyleButon;

// The print panel of the cash, cheque and instalment windows, written into the window's own
// members: the printer ("Varsayılan" and the printers), printer or spreadsheet program, and
// "Gönder", "Yzc.Kaydet", "Çıkış".
struct CiktiPaneli {
    Frames*& cerceve;
    QComboBox*& yazici;
    QRadioButton*& yaziciya;
    QRadioButton*& excel;
    StyleButon*& gonder;
    StyleButon*& kaydet;
    StyleButon*& cikis;
};

// The two sizes the panel is drawn in: wide and low, or narrower and taller.
enum class PanelBoyu { Genis, Yuksek };

// How the printer box takes a printer: typed with completion, typed, or only chosen.
enum class YaziciKutusu { Tamamlayan, Yazilan, Secilen };

struct CiktiPaneliYeri {
    QString baslik;
    float sol = 0;
    float tepe = 0;
    PanelBoyu boyu = PanelBoyu::Genis;
    // The object names of "Gönder", "Yzc.Kaydet" and "Çıkış".
    const char* gonderAdi = nullptr;
    const char* kaydetAdi = nullptr;
    const char* cikisAdi = nullptr;
    // The window's key of the stored printer choice.
    QString yaziciAnahtari;
    YaziciKutusu kutu = YaziciKutusu::Tamamlayan;
    float yaziciBoyu = 315;
};

// Builds the panel on `pencere`; built before the window's main frame, it lies behind it until
// "Yazdır" brings it forward. "Çıkış" puts it back under `anaCerceve` (the member that holds the
// main frame, which may still be empty now); "Yzc.Kaydet" stores the box's printer for the key.
void ciktiPaneliKur(QWidget* pencere, const CiktiPaneli& panel, const CiktiPaneliYeri& yer,
                    Frames* const& anaCerceve);

// Fills the printer box: "Varsayılan" and the printers, the user's stored choice for the key
// shown.
void yazicilariDoldur(QComboBox* kutu, const QString& anahtar);

}  // namespace onm
