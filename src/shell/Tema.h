#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace onm {

// The design colours of every gradient background (theme 0, "Mavi"): near white at the top,
// light blue at the bottom. Windows colour values (&H00BBGGRR).
inline constexpr quint32 TasarimUstRengi = 16710908;  // &H00FEFCFC
inline constexpr quint32 TasarimAltRengi = 16572875;  // &H00FCE1CB
inline constexpr quint32 GumusRengi = 12632256;       // &H00C0C0C0, theme 1
inline constexpr quint32 SariRengi = 12648447;        // &H00C0FFFF, themes 2 to 4

// The items of the theme list, the theme number being the first character.
const QStringList& temaListesi();

// The frame style of a theme number as stored in TemaNo: empty or no number gives 0; any
// other number passes unchanged.
int temaStili(const QString& temaNo);

// The themed colour of the gradient rule: grey for 1, light yellow for 2, 3 and 4; none for
// every other number, whose gradients keep their design colours.
std::optional<quint32> temaRengi(const QString& temaNo);

struct Gradyan {
    quint32 ust = TasarimUstRengi;
    quint32 alt = TasarimAltRengi;
    bool operator==(const Gradyan&) const = default;
};

// The gradient of a window under the theme. The themed colour takes the lower end, so that
// every theme keeps the design's light top.
Gradyan temaGradyani(const QString& temaNo);

// Paints the widget's background (the viewport of a child-window area) with the gradient.
void gradyanUygula(QWidget* pencere, const Gradyan& gradyan);
// The gradient a widget was last given; the design colours when it has none.
Gradyan pencereGradyani(const QWidget* pencere);

// A button's face and text colours, as Windows colour values.
void dugmeRenkleri(QWidget* dugme, quint32 zemin, quint32 yazi);

// The designs' caption font: Arial of the size, bold, Turkish letters.
QFont arialKalin(double punto);

// The theme row of config: the lowest ID that is not one of the server rows. Its ID as text;
// throws VeriHatasi when there is no such row.
QString temaSatiriOku();

// The theme window's save: ID and Tema_Adi of the theme row from a list item
// ("2  -  Zeytin" gives 2 and "Zeytin"); no other row and no other column changes.
// Throws VeriHatasi (13 for an item that is no theme) and writes nothing then.
void temaKaydet(const QString& listeMetni);

}  // namespace onm
