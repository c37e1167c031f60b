#pragma once

#include <QDate>
#include <QTableView>
#include <vector>

#include "statement/EkstreIslemleri.h"
#include "statement/Izgara.h"

class QCheckBox;
class QWidget;

namespace onm {

// The statement grid's 13 columns (the USD and EURO amounts shown by the company setting).
std::vector<SutunTanimi> ekstreSutunlari(const DovizGosterimi& g);

class EkstreModeli;

// The statement grid shared by the current-account and other-account statements. It holds the
// engine's rows as they are and makes a cell's text only when the cell is drawn or read, so a
// statement of thousands of rows costs the formatting of the rows on screen. A statement
// without rows keeps one blank row.
class EkstreIzgarasi : public QTableView {
    Q_OBJECT

  public:
    explicit EkstreIzgarasi(QWidget* ust = nullptr);

    // Shows `satirlar` in place of the rows shown, without the credit rows' colour. The rows
    // that stay keep their place, so a refresh between the two clicks of a double-click (the
    // window's activation) does not lose it.
    void doldur(std::vector<EkstreSatiri> satirlar);
    // The headings, widths and alignments of the columns.
    void duzenle(const std::vector<SutunTanimi>& sutunlar);
    // Paints the sign and the amounts of the credit rows red, until the next fill.
    void alacaklariBoya();

    // The text a cell shows.
    QString metin(int satir, int sutun) const;
    int rowCount() const;
    int columnCount() const;
    int currentRow() const;
    int currentColumn() const;
    void setCurrentCell(int satir, int sutun);

  signals:
    void sagBasildi(const QPoint& yer);
    void cellDoubleClicked(int satir, int sutun);

  protected:
    void mousePressEvent(QMouseEvent* olay) override;

  private:
    EkstreModeli* model_;
};

QString tarihYazisi(const QDate& t);

// The two currency-column boxes from the company setting, open only to a user who may write
// the company settings.
void dovizSecenekleriniKur(QCheckBox* usd, QCheckBox* euro);
// Stores a box's new value (`hangisi` 2: EURO); false, the box set back, when the user may not
// or the write failed.
bool dovizSeceneginiYaz(QCheckBox* kutu, int hangisi, bool goster);

// Writing into another window's controls by name (the window may be a stand-in).
void tarihYaz(QWidget* w, const char* ad, const QDate& t);
void kilitle(QWidget* w, const char* ad);
// Focuses the key box and sends it Enter.
void anahtarGonder(QWidget* w, const char* kutu);
// The three account boxes go along into a document window.
void hesabiYaz(QWidget* w, const CariHesap& h);
// The same after the document's number box took the focus: the box left then (the title)
// would otherwise resolve that account and take the focus and the Enter meant for the number.
void hesabiNumarayaYaz(QWidget* w, const char* numaraKutusu, const CariHesap& h);

// Opens the document a statement row leads to under the target's rights key: read-only opens
// the cash and journal windows empty, every other target loads the document; the account
// boxes go along into the invoice and quick-sale windows.
void belgeHedefiniAc(const BelgeHedefi& h, const CariHesap& hesap);

}  // namespace onm
