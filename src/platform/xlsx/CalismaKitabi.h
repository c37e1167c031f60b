#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>
#include <memory>

namespace onm {

// What a workbook may be at most, so that a file from outside cannot exhaust memory: its size
// on disk, the size of its parts unpacked together, and its last row.
inline constexpr qint64 EnBuyukKitapDosyasi = qint64(32) << 20;
inline constexpr qint64 EnBuyukAcilmisKitap = qint64(256) << 20;
inline constexpr int EnCokKitapSatiri = 100000;

// How a cell of the first sheet prints as its template lays it out.
struct HucreGorunumu {
    double genislik = 0;   // the widths of its columns (of its merged area), in characters
    double yukseklik = 0;  // the heights of its rows (of its merged area), in points
    double punto = 11;
    bool kalin = false;
    bool italik = false;
    bool sarar = false;     // the text wraps inside the cell
    bool sigdirir = false;  // the text shrinks to fit the cell
};

// An xlsx workbook held in memory: a template opened to be filled and saved under another name
// (the file it came from is never written), or a workbook read for import. Every cell operation
// works on the first worksheet, the one the program's templates are filled on.
class CalismaKitabi {
  public:
    // nullptr when the file is missing, is not a readable xlsx workbook or passes the limits
    // above; `hata` names the file and says why.
    static std::unique_ptr<CalismaKitabi> ac(const QString& yol, QString* hata = nullptr);
    ~CalismaKitabi();
    CalismaKitabi(const CalismaKitabi&) = delete;
    CalismaKitabi& operator=(const CalismaKitabi&) = delete;

    // Cell addresses are written as "B12"; an invalid one throws std::invalid_argument.
    void yaz(const QString& adres, const QString& metin);
    void yaz(const QString& adres, const char* metin) { yaz(adres, QString::fromUtf8(metin)); }
    void yaz(const QString& adres, double sayi);
    // A date cell; a cell whose template format is not a date one shows it as "dd.mm.yyyy".
    void yaz(const QString& adres, const QDate& tarih);
    // By the value's type: text, number, date; a null value empties the cell.
    void yazDeger(const QString& adres, const QVariant& deger);
    void bosalt(const QString& adres);
    // The cell's value: QString, double (dates too, as the spreadsheet's day number) or null.
    QVariant oku(const QString& adres) const;
    // The first sheet's name, and the paper it prints on in the spreadsheet's numbering (9 A4,
    // 1 US Letter; 0 when the sheet names none, which prints on Letter).
    QString sayfaAdi() const;
    int kagitBoyutu() const;
    // The cell's width, rows, font and text handling; the merged area's when it lies in one.
    HucreGorunumu gorunum(const QString& adres) const;
    // The reference of a defined name ("_xlnm.Print_Titles" among them): the first sheet's own,
    // else the workbook's; empty when there is none.
    QString tanimliAd(const QString& ad) const;
    // Copies the cell format (not the value) of one cell onto another.
    void bicimKopyala(const QString& kaynak, const QString& hedef);
    void birlesmeleriKaldir();
    // Removes a whole column (1 = "A"); the columns to its right move one to the left.
    void sutunSil(int sutun);
    // Inserts `adet` empty rows before row `yer`: the rows from `yer` on, their merged ranges
    // and the print area move down, and the new rows take the formats of row `ornek` (above
    // `yer`). Formulas are not rewritten: the templates filled this way hold none.
    void satirEkle(int yer, int adet, int ornek);
    // Every row from row 1 and every column from "A" up to the last filled one, for import.
    QVector<QVector<QVariant>> satirlar() const;
    // Writes the workbook to a new file (replacing only a file of that name written before).
    bool kaydet(const QString& yol, QString* hata = nullptr) const;

  private:
    struct Ic;
    explicit CalismaKitabi(std::unique_ptr<Ic> ic);
    std::unique_ptr<Ic> d;
};

// "A" = 1, "Z" = 26, "AA" = 27; 0 for anything that is not a column name.
int sutunNumarasi(const QString& harfler);
// (12, 2) -> "B12".
QString hucreAdresi(int satir, int sutun);

}  // namespace onm
