#pragma once

#include <QSqlDatabase>
#include <QStringList>
#include <initializer_list>

#include "login/GirisOrtami.h"
#include "shell/KabukKancalari.h"

namespace onm {

class ANAFORM;

namespace test {

// A program folder with the start window loaded the way the program starts, the main window
// behind it, and logins through the start window's own "Onayla".
// How a box is left in a walk: by Enter, by Tab or by a click on another box.
enum class Birakis { Enter, Tab, Tik };

inline const char* birakisAdi(Birakis c) {
    return c == Birakis::Enter ? "Enter" : c == Birakis::Tab ? "Tab" : "tık";
}

class AnaformTesti : public GirisTesti {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Logs the user into the company through the start window; the main window afterwards.
    ANAFORM& girisYap(const QString& kullanici, const QString& sifre, const QString& sirket);
    // One rights row of the user for the key, replacing an earlier one.
    void hak(const QString& kullaniciKodu, const QString& anahtar, int okuma, int yazma);
    // Lets queued work (sent keys, closed windows) run.
    static void isle();
    // `kutu` given the focus and left as `c` says (a click lands on `tiklanan`); the box keeps
    // what it holds.
    static void birak(QWidget* kutu, Birakis c, QWidget* tiklanan);
    // Focuses the box, selects what it holds and types over it, as the user does.
    static void kutuyaYaz(QWidget* kutu, const QString& metin);
    // The names of the open child windows besides the two bars.
    static QStringList acikPencereler();

    // The setup above, then a company of the period in `sirket` and the user 002 "ali"
    // (password "gizli") allowed into it, with full rights on the keys `haklar`; false when the
    // setup was skipped or failed.
    bool aliIleKur(const QString& donem, std::initializer_list<const char*> haklar = {});
    // After the setup: the administrator of the fresh folder, with a password, allowed into a
    // new company of the period in `sirket` and logged into it: the main window, taking input,
    // in `ana`; false when the login failed.
    bool yoneticiIleGir(const QString& donem);
    // aliIleKur, then ali logged in: the main window, taking input, in `ana`.
    bool aliIleGir(const QString& donem, std::initializer_list<const char*> haklar = {});
    // aliIleGir, then the main window the active one and the company's connection in `db`.
    bool aliIleSirketeGir(const QString& donem, std::initializer_list<const char*> haklar = {});
    // The customer Deniz (120, 0001) and the supplier Bora (320, 0002) in the company.
    static void ikiCariEkle(const QSqlDatabase& db);

    QString sirket;
    ANAFORM* ana = nullptr;
    QSqlDatabase db;
    QStringList baslatilanProgramlar;
    int girisGosterimi = 0;

  private:
    KabukKancalari eskiKabuk_;
};

// Opens the window as its menu entry or button does (its rights key and variant), else as a
// window that opens it; none when its load refused.
QWidget* pencereyiAc(const QString& ad);

}  // namespace test
}  // namespace onm
