#pragma once

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QTime>
#include <QVector>

namespace onm {

// An entry of the day that has not reminded the user yet.
struct HatirlatmaYuvasi {
    qlonglong id = 0;
    QString saat;  // the start time as stored
    QTime baslangic;
};

// The reminders of the logged-in user, without widgets: the day's entries are read at a load,
// and each pass of the minute clock answers the entries that come due. An entry reminds each of
// its staff once on every day it spans, at the first pass from two minutes before its start;
// what has reminded is recorded in the company database, so a log-off or a restart does not
// bring it back, while a moved start time reminds again.
class Hatirlatici {
  public:
    // Passes between two loads besides those at the day's change.
    static constexpr int YuklemeAraligi = 15;
    // How long before its start an entry reminds.
    static constexpr int OnceDakika = 2;

    // Reads the day's live entries of the user that have not reminded yet.
    void yukle(const QSqlDatabase& db, const QString& kullanici, const QDate& gun);
    // Nothing loaded: no pass finds anything due.
    void bosalt();
    // One pass at `simdi`: loads again at the day's change and every `YuklemeAraligi` passes,
    // then answers the entries that come due, each recorded as shown first. An entry deleted,
    // moved or taken off the user since the load is not answered.
    QVector<qlonglong> tik(const QSqlDatabase& db, const QDateTime& simdi);

    const QVector<HatirlatmaYuvasi>& yuvalar() const { return yuvalar_; }
    int sayac() const { return sayac_; }
    bool yuklu() const { return yuklu_; }

  private:
    bool kaydet(const QSqlDatabase& db, const HatirlatmaYuvasi& y);

    QString kullanici_;
    QDate gun_;
    bool yuklu_ = false;
    int sayac_ = 0;
    QVector<HatirlatmaYuvasi> yuvalar_;
};

}  // namespace onm
