#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <utility>
#include <vector>

namespace onm {

// A document as its window shows it at the moment of printing: texts of its boxes, the
// account's key, the grid's lines (one text per grid column) and the chosen layout.
struct BaskiGirdisi {
    QString dizayn;
    QString unvan;
    QString anaHesap;
    QString grup;
    QString hesap;
    QString ftrNo;
    QString tarih;
    QString vade;
    QString usdKuru;
    QString euroKuru;
    QString aciklama;
    QString paraBirimi;
    bool kdvDahil = false;
    QString toplam;
    QString iskToplam;
    QString araToplam;
    QString kdvToplam;
    QString genelToplam;
    std::vector<QStringList> kalemler;
};

// What a document prints its own way through the shared layouts.
struct BaskiKurallari {
    // "Vade_Tarihi" and the line description "Stok_Aciklama" print.
    bool vadeVeAciklama = true;
    // "Doviz_Kuru" is the USD rate as a number, for a USD document only; otherwise the text of
    // both rates.
    bool usdKuruSayi = false;
    // With "KDV Dahil" the unit prices and amounts print net of VAT, like the totals.
    bool kdvsizKalemler = false;
};

inline constexpr BaskiKurallari FaturaBaskiKurallari{};
inline constexpr BaskiKurallari IrsaliyeBaskiKurallari{false, true, true};

// One write into the first sheet: a cell address ("B7") and its value (text, number or null).
using HucreYazimi = std::pair<QString, QVariant>;

// A document's print on its layout's template. The writes go in the order they are made (a
// line cell that falls on a header cell ends with the line's value): the layout's header fields
// that print, then the lines from the layout's first line row, up to the first line without an
// amount. The line table ends above the first printed totals field below the first line row;
// a document with more lines than that holds needs `ekSatir` rows inserted
// before row `ekSatirYeri` (in the format of the row above), and its writes already stand
// where the rows moved to.
struct BaskiSayfasi {
    std::vector<HucreYazimi> yazimlar;
    int ekSatirYeri = 0;
    int ekSatir = 0;
};

// Nothing when no live account has the document's key ("Hesap Bilgileri Bulunamadı."): two
// accounts may share a title. A layout position that is no cell reference, or a first line row
// that is no whole number, is a VeriHatasi.
std::optional<BaskiSayfasi> baskiHucreleri(const QSqlDatabase& db, const BaskiGirdisi& girdi,
                                           const BaskiKurallari& kurallar);

// The template file of a layout ("FATURA" -> "FATURA.xlsx"); empty for a name that may not
// become a file name.
QString dizaynSablonu(const QString& dizayn);

}  // namespace onm

namespace onm {

class CalismaKitabi;

// Writes the page into an opened template: first the extra line rows, then the cells.
void baskiyiDoldur(CalismaKitabi& kitap, const BaskiSayfasi& sayfa);

// Fills the layout's template with the page (inserting its extra line rows) and sends it to the
// printer (`yaziciya`) or to the spreadsheet program. A missing template runs the missing-template
// rule; a failure to send is told. Whether the workbook went out.
bool baskiyiGonder(const QString& dizayn, const BaskiSayfasi& sayfa, bool yaziciya,
                   const QString& yazici);

// The whole print of a document window's input: the cells, "Hesap Bilgileri Bulunamadı." when
// the account is gone, a data fault told through HATAGOSTER, then the template and the output.
// Whether the workbook went out.
bool belgeyiBas(const BaskiGirdisi& girdi, const BaskiKurallari& kurallar, bool yaziciya,
                const QString& yazici);

}  // namespace onm
