#pragma once

#include <QChar>
#include <QDate>
#include <QString>
#include <array>
#include <optional>

namespace onm {

// What a date box says of a date typed that cannot be.
inline const QString HataliTarih = QStringLiteral("Hatalı Tarih Girişi");

// A date as people type it: "31.12.2026", "31122026", "31.12.26". The year of two digits is
// taken in 1930..2029. Nothing for a date that cannot be (31.02, 32.01, month 13).
std::optional<QDate> yazilanTarihiOku(const QString& metin);

// What is typed into a date box, read part by part as the user fills day, month and year in
// turn, never against the date the box showed: the text is read whole when the typing ends.
class TarihYazimi {
  public:
    enum Bolum { Gun = 0, Ay = 1, Yil = 2 };

    // Whether a character is one the typing takes: a digit or a separator.
    static bool alir(QChar harf);

    // Begins over the text shown, typing into `bolum`. `bastan`: the typed date replaces the
    // whole text (a box whose text was all selected or empty).
    void basla(const QString& gosterilen, Bolum bolum, bool bastan);
    bool suruyor() const { return suruyor_; }
    void tus(QChar harf);
    void bitir() { suruyor_ = false; }

    // What the box shows now, and where its caret stands: after the last digit typed.
    QString metin() const;
    int imlec() const;
    // The date the text is, once its year is typed whole; nothing while it is not one.
    std::optional<QDate> tamTarih() const;
    // The date the text is as it stands, a year of two digits included.
    std::optional<QDate> tarih() const { return yazilanTarihiOku(metin()); }

    // The part a caret stands in, by the separators before it.
    static Bolum bolumu(const QString& metin, int konum);

  private:
    void oku(QChar harf);
    void bastanOku();
    static int genislik(int bolum) { return bolum == Yil ? 4 : 2; }

    std::array<QString, 3> gosterilen_;
    std::array<QString, 3> parca_;
    QString ham_;
    int bolum_ = Gun;
    int yazilan_ = 0;
    bool bastan_ = false;
    bool ilerledi_ = false;
    bool tasti_ = false;
    bool yenidenOkundu_ = false;
    bool suruyor_ = false;
};

}  // namespace onm
