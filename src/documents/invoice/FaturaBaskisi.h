#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <utility>
#include <vector>

namespace onm {

// The invoice as the window shows it at the moment of printing: texts of its boxes, the grid's
// lines (one text per grid column) and the chosen layout.
struct FaturaBaskiGirdisi {
    QString dizayn;
    QString unvan;
    QString ftrNo;
    QString tarih;
    QString vade;
    QString usdKuru;
    QString euroKuru;
    QString aciklama;
    QString paraBirimi;
    QString toplam;
    QString iskToplam;
    QString araToplam;
    QString kdvToplam;
    QString genelToplam;
    std::vector<QStringList> kalemler;
};

// One write into the first sheet: a cell address ("B7") and its value (text, number or null).
using HucreYazimi = std::pair<QString, QVariant>;

// The writes of the invoice print in the order they are made (a line cell that falls on a
// header cell ends with the line's value): the layout's header fields that print, then the
// lines from the layout's first line row, up to the first line without an amount. Nothing
// when no live account has the title ("Hesap Bilgileri Bulunamadı."). A layout position that
// is no cell reference, or a first line row that is no whole number, is a VeriHatasi.
std::optional<std::vector<HucreYazimi>> faturaBaskiHucreleri(const QSqlDatabase& db,
                                                             const FaturaBaskiGirdisi& girdi);

// The template file of a layout ("FATURA" -> "FATURA.xlsx"); empty for a name that may not
// become a file name.
QString dizaynSablonu(const QString& dizayn);

}  // namespace onm

namespace onm {

// Fills the layout's template with the writes and sends it to the printer (`yaziciya`) or to
// the spreadsheet program. A missing template runs the missing-template rule; a failure to send
// is told. Whether the workbook went out.
bool baskiyiGonder(const QString& dizayn, const std::vector<HucreYazimi>& hucreler, bool yaziciya,
                   const QString& yazici);

}  // namespace onm
