#pragma once

#include <QSqlDatabase>
#include <QVariant>
#include <initializer_list>

#include "admin/YonetimKancalari.h"
#include "ortak/TestOrtami.h"

namespace onm::test {

// A system database with its administrator logged in and a fresh company database with its
// template rows, on the engine under test; the windows' questions answered and recorded.
class TanimTesti : public MotorTesti {
  protected:
    void SetUp() override;
    void TearDown() override;

    QSqlDatabase db() const;
    QSqlDatabase sistem() const;
    QVariant deger(const QString& sql, std::initializer_list<QVariant> degerler = {}) const;
    // A posting row of that kind and type, live or voided.
    void kayitEkle(int islemKod, int evrakKodu, int sil = 0);

    QStringList sorular;
    bool soruCevabi = true;

  private:
    YonetimKancalari eskiKancalar_;
};

}  // namespace onm::test
