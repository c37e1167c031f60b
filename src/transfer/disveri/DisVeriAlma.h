#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

namespace onm {

namespace DisVeriMesaji {
inline const QString TurSeciniz = QStringLiteral("Lütfen Veri Aktarım Türünü Seçiniz.");
inline const QString Tamamlandi = QStringLiteral("Kayıt İşlemi Tamamlandı.");
inline const QString Baslik = QStringLiteral("Dış Veri Alma Sihirbazı");
// Our own wording: a sheet or grid with nothing to take in.
inline const QString IdBos =
    QStringLiteral("A sütunu (ID) boş: aktarılacak satır yok. Her satırın A sütununa ID yazın.");
}  // namespace DisVeriMesaji

// The completion message with the number of rows saved.
QString tamamlandiMesaji(int satir);

// The kinds of data a sheet can bring, by the texts of the kind box.
enum class VeriTuru { Yok, Stok, Hesap, Diger };
inline const QString StokTanimlari = QStringLiteral("Stok Tanımları");
inline const QString HesaplarTuru = QStringLiteral("Hesaplar");
inline const QString DigerHesaplarTuru = QStringLiteral("Diğer Hesaplar");

// The kind a text names, compared exactly; Yok for any other text.
VeriTuru veriTuru(const QString& metin);
// The column count a kind's sheet has (29, 28, 5); 0 for none.
int kolonSayisi(VeriTuru tur);

// One grid column of a kind: heading, width in twips, cell and heading alignment.
struct GridSutunu {
    QString baslik;
    int genislik = 0;
    Qt::Alignment hucre;
    Qt::Alignment basliktaki;
};
QVector<GridSutunu> gridSutunlari(VeriTuru tur);

// Progress of a long step: what is done of how much.
using DisVeriIlerlemesi = std::function<void(int yapilan, int toplam)>;

// A sheet cell as the grid shows it: text as it stands, a number in the Turkish form without
// thousands separators (so a code held as a number keeps its digits), empty for no value.
QString hucreMetni(const QVariant& deger);

struct SayfaOkumasi {
    bool okundu = false;
    QString hata;  // names the file and the reason when not read
    QVector<QStringList> satirlar;
};
// The first sheet of an xlsx workbook: the rows from 2 down to the first whose column A is
// empty, `kolon` cells each.
SayfaOkumasi sayfaOku(const QString& dosya, int kolon, const DisVeriIlerlemesi& ilerleme = {});

// The live cards a sheet would change: same ID, another key, user code or name.
struct KartDegisikligi {
    int sayi = 0;
    QString ilk;  // the first of them: "ID n: stored → sheet"
};
KartDegisikligi degisecekKartlar(VeriTuru tur, const QVector<QStringList>& satirlar);
// The question asked before such a sheet is saved, naming how many cards and the first.
QString degisiklikSorusu(const KartDegisikligi& d);

struct DisVeriSonucu {
    // Nothing was written when this is not empty: one line per fault, by sheet row and heading.
    QStringList hatalar;
    int satir = 0;  // rows saved
};
// Checks every row of the sheet (grid rows from 1, as texts) and, when all pass, saves them in
// one transaction on the login's company: cards with their opening postings, or other accounts.
// A database failure throws VeriHatasi and leaves the company as it was.
DisVeriSonucu disVeriKaydet(VeriTuru tur, const QVector<QStringList>& satirlar,
                            const DisVeriIlerlemesi& ilerleme = {});

}  // namespace onm
