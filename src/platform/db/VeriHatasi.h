#pragma once

#include <QSqlError>
#include <QString>
#include <stdexcept>

namespace onm {

// Error numbers of the error table that the data layer raises itself.
namespace HataNo {
inline constexpr int SunucuCevapVermedi = -2147467259;  // the server or file refused the connection
inline constexpr int SqlHatasi = -2147217900;           // a statement the engine could not run
inline constexpr int Tasma = 6;
inline constexpr int SifiraBolme = 11;
inline constexpr int TurUyusmazligi = 13;
inline constexpr int DiskDolu = 61;
inline constexpr int GecersizBos = 94;
inline constexpr int KayitYok = 3021;
inline constexpr int AyniAnahtar = 3022;
inline constexpr int DosyaBulunamadi = 3024;
inline constexpr int DosyaKullanimda = 3051;
inline constexpr int KayitKilitli = 3260;
inline constexpr int TaninmayanBicim = 3343;
inline constexpr int GecersizAd = 3125;
}  // namespace HataNo

// A failure of the data layer with the number the error reporter looks up.
class VeriHatasi : public std::runtime_error {
  public:
    VeriHatasi(int numara, const QString& ayrinti);
    // Maps the engine's error to the error table's numbers.
    static VeriHatasi sqlden(const QSqlError& hata, bool baglanirken = false);

    int numara() const { return numara_; }
    const QString& ayrinti() const { return ayrinti_; }
    // The number as the error trap hands it on: a blank before a non-negative number.
    QString numaraMetni() const;

  private:
    int numara_;
    QString ayrinti_;
};

QString hataNumarasiMetni(int numara);

}  // namespace onm
