#pragma once

#include <QDate>
#include <QHash>
#include <QMap>
#include <QString>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <optional>

#include "cash/KasaIslemleri.h"
#include "core/Bildirim.h"

class QComboBox;
class QDateEdit;
class QEvent;
class QObject;
class QTableWidget;
class QWidget;

namespace onm {

class Frames;

// What the cash windows need that the tests replace: the Yes/No question and the receipt's
// way to the workbook and the printer.
struct KasaKancalari {
    // A question with Yes and No; true for Yes.
    KutuKancasi<bool(const QString& metin)> soruSor;
    // Fills the receipt template's first sheet with the cells and prints it on the printer
    // (or shows it, when `yaziciya` is false). Default: makbuzuGonder.
    std::function<void(const QMap<QString, QVariant>& hucreler, bool yaziciya,
                       const QString& yazici)>
        makbuzYazdir;
};

KasaKancalari& kasaKancalari();

// The receipt through its template (Tahsilat.xlsx of Sablon): the cells written into its first
// sheet, then printed or opened in the spreadsheet program. A missing template runs the
// missing-template rule; a failure to send is told.
void makbuzuGonder(const QMap<QString, QVariant>& hucreler, bool yaziciya, const QString& yazici);

// The shared Backspace flag of the type-ahead combos.
bool& GeriTusBasili();

// Type-ahead of an editable combo: the typed beginning completes to the first item that starts
// with it, letter case ignored, the rest selected. With `bayrakli` a Backspace stops the next
// completion, and with `sagOk` Right arrow sends Enter.
void otoTamamla(QComboBox* kutu, bool bayrakli, bool sagOk = true);

// The default date of a window: today's day and month in the working year (the month's last
// day when the year has no such day).
QDate donemBugun();

// A date picker showing "DD.MM.YYYY".

// An account list whose items carry their keys.
void hesaplariDoldur(QComboBox* kutu, const QList<KasaHesabi>& hesaplar);
// The key an item of such a list carries.
std::optional<KasaHesabi> ogeHesabi(const QComboBox* kutu, int sira);
// The account a box names: the chosen item's key when its text is the box's text, else the
// first item of that text, else `yuklenen` when it has that name.
std::optional<KasaHesabi> seciliHesap(const QComboBox* kutu,
                                      const std::optional<KasaHesabi>& yuklenen = std::nullopt);

// Whether each box names its account: a default that several listed accounts share waits for
// the user's pick; the first such box says so and takes the focus, and false is returned.
bool hesaplarSecili(std::initializer_list<QComboBox*> kutular);

// Runs a read or a check that answers a refusal with its message: the message, or the data
// error, is shown and false returned. A save or delete goes through kayitBasarili instead, so
// that a lost connection says that nothing was saved.
bool islemBasarili(const std::function<std::optional<QString>()>& is);

// Shows the account in an account list: the item with its key chosen (none when it has no such
// item) and `ad` in the box.
void hesabiGoster(QComboBox* kutu, const std::optional<KasaHesabi>& hesap, const QString& ad);

// The same two steps for windows that hold a posting side's key and its text apart: the account
// shown by its key, and the key of the account a box names (`yuklenen` as the account shown).
void hesabiGoster(QComboBox* kutu, const std::optional<HesapUclusu>& hesap, const QString& ad);
std::optional<HesapUclusu> kutununHesabi(const QComboBox* kutu,
                                         const std::optional<HesapUclusu>& yuklenen = std::nullopt,
                                         const QString& yuklenenAd = QString());

// A press of Return or Enter.
bool enterMi(const QEvent* olay);

// The focus step of a window's list boxes: an editable box's text is selected as the box takes
// the focus. True when `izlenen` loses the focus.
bool kutudanCikildi(QObject* nesne, const QEvent* olay, const QComboBox* izlenen);

// An editable list box of the standard height whose typed beginning completes, a Backspace
// stopping the next completion.
QComboBox* tamamlayanListe(QWidget* ust, const char* ad, float sol, float tepe, float en);

// A text put into a type-ahead box as it stands, without completing it: a stored value shown is
// the value kept.
void metniKoy(QComboBox* kutu, const QString& metin);

// The text each watched box held as it took the focus, so that a box left as it was runs no
// lookup, default or re-working.
class GirisMetinleri {
  public:
    void odaklandi(const QObject* kutu);
    // Whether the box's text differs from the one it took the focus with (true for a box never
    // focused); the text it holds now counts as the one taken from here on.
    bool degisti(const QObject* kutu);
    // The box's next leaving counts as a change, whatever it holds then.
    void unut(const QObject* kutu) { metinler_.remove(kutu); }

  private:
    QHash<const QObject*, QString> metinler_;
};

// A list's items anew, none chosen and `metin` in its box.
void listeyiDoldur(QComboBox* kutu, const QStringList& ogeler, const QString& metin = {});

// A read-only list grid, whole rows selected, without row headings, paged by the mouse wheel.
QTableWidget* listeIzgarasi(QWidget* ust, const char* ad, float sol, float tepe, float en,
                            float boy);
// Pages the grid by its visible rows (at least 10); up for a positive rotation.
void izgarayiSayfala(QTableWidget* izgara, int Rotation);
// The window becomes the one the mouse wheel pages; false (and nothing done) when no period is
// open.
bool tekerlegeBagla(QWidget* pencere);
// The theme's style on the window's main frame and its print panel.
void temaUygula(Frames* ana, Frames* panel);

// The top bar's rate of the currency ("USD" or "EURO") as its box shows it.
QString ustBarKuru(const QString& doviz);

}  // namespace onm
