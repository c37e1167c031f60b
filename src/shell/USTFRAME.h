#pragma once

#include <QHash>
#include <QWidget>
#include <array>

class QFrame;
class QLabel;
class QLineEdit;

namespace onm {

class Frames;
class StyleButon;
struct DugmeTanimi;

// What the bar holds of one currency's rate since its rates were last shown or saved: the box's
// text then, and the version of today's stored rate read with it.
struct YuklenenKur {
    QString metin;
    QString surum;
};

// The top bar: the open company in its caption, the document buttons and the day's exchange
// rates. Its empty surface stands for the main window's title strip.
class USTFRAME : public QWidget {
    Q_OBJECT

  public:
    explicit USTFRAME(QWidget* ust = nullptr);

    Frames* Frames1 = nullptr;
    QLabel* Image1 = nullptr;  // drag and double-click surface
    QLabel* Image2 = nullptr;  // the bar's picture
    QLabel* LblStatus = nullptr;
    // The document buttons StyleButon1 to StyleButon6 and StyleButon10, and the hidden
    // StyleButon7, by control name.
    QHash<QString, StyleButon*> dugmeler;
    QFrame* Shape1 = nullptr;
    QLabel* Label1 = nullptr;  // "Döviz Kurları"
    QLabel* Label2 = nullptr;  // "$"
    QLabel* Label3 = nullptr;  // "€"
    // The day's USD and EURO selling rates; the windows take their default rates from here.
    QLineEdit* TxtDvz1Kur = nullptr;
    QLineEdit* TxtDvz2Kur = nullptr;
    StyleButon* StyleButon8 = nullptr;  // "Yenile"
    StyleButon* StyleButon9 = nullptr;  // "Kaydet"
    // USD and EURO as the rate boxes were last filled from the stored rates or saved: the rate
    // save writes only what was changed since.
    std::array<YuklenenKur, 2> yuklenenKurlar;

    void dugmeBasildi(const DugmeTanimi& dugme);
    // Double-click on the surface: a normal main window is maximised, any other restored.
    void Image1_DblClick();

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    void hesabiAktar(QWidget* belge, bool ekstreGorunur);
};

}  // namespace onm
