#pragma once

#include <QDate>
#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <optional>

#include "cheques/CekPortfoyu.h"

namespace onm {

// A cheque as the batches know it: its number, bank and bank account number, as stored (an
// empty bank or account number and a missing one are the same).
struct CekKimligi {
    QString cekNo;
    QString banka;
    QString hesapNo;

    static CekKimligi metinlerden(const QString& cekNo, const QString& banka,
                                  const QString& hesapNo);
    bool operator==(const CekKimligi&) const = default;
};

// One live movement of a cheque: its posting, both sides, its amount without sign and the place
// it leaves the cheque in (cekYeriIfadesi).
struct CekHareketi {
    qlonglong kayitNo = 0;
    QString evrakNo;
    int borcAna = 0;
    QString borcGrup;
    QString borcKod;
    int alacakAna = 0;
    QString alacakGrup;
    QString alacakKod;
    double tutar = 0;
    QString para;
    CekYeri yer = CekYeri::Yok;
    QDate tarih;
    qlonglong sira = 0;  // its place within its day (cekSirasi)
};

// The cheque's live movements in their order (cekSirasi), without the posting `haric`.
QList<CekHareketi> cekHareketleri(const QSqlDatabase& db, const CekKimligi& cek,
                                  std::optional<qlonglong> haric = std::nullopt);

// Where the cheque stands after its live movements that stand before the posting `oncesi` in
// their order (all of them without one).
CekYeri cekYeri(const QSqlDatabase& db, const QString& cekNo, const QString& banka,
                const QString& hesapNo, std::optional<qlonglong> oncesi = std::nullopt);

// The cheques of a live batch, and the cheque of one posting row, live or voided.
QList<CekKimligi> bordronunCekleri(const QSqlDatabase& db, const QString& evrakNo);
std::optional<CekKimligi> kaydinCeki(const QSqlDatabase& db, qlonglong kayitNo);

// Why a movement cannot follow the one before it: a cheque leaves 101 only from the account it
// stands in and at its own amount; an own cheque leaves 103 once, as a new number; 103 is
// debited only for an own cheque given out and not yet paid or returned.
enum class CekIhlali { EldeDegil, BaskaHesapta, KendiCekiAcikDegil, TutarFarkli };
std::optional<CekIhlali> hareketIhlali(const std::optional<CekHareketi>& once,
                                       const CekHareketi& h);

// The refusal of a movement that breaks its cheque's history, in words naming the cheque, where
// it stands, or the later batch to undo first; `kendi` tells whether the movement is one the
// caller writes (else a later one that relied on what it changes). `son` ends the sentence
// ("Bordro Kaydedilmedi.").
QString cekIhlaliMesaji(const QSqlDatabase& db, const CekKimligi& cek,
                        const std::optional<CekHareketi>& once, const CekHareketi& h,
                        CekIhlali ihlal, bool kendi, const QString& son);

// The refusal of a movement dated out of its place: `h`, the caller's, dated before the movement
// `kaynak` it is made from (`once` true), or after the movement `kaynak` made from it.
QString cekTarihiMesaji(const CekKimligi& cek, const CekHareketi& kaynak, bool once,
                        const QString& son);

// Keeps every cheque in one place across a write: made before the write over the cheques it
// may touch, it answers after the write (inside the same transaction) the refusal of the first
// movement the write broke, or nothing. Movements broken before the write are not its doing.
class CekGecmisiBekcisi {
  public:
    CekGecmisiBekcisi(const QSqlDatabase& db, const QList<CekKimligi>& cekler);
    std::optional<QString> reddi(const QSet<qlonglong>& kendi, const QString& son) const;

  private:
    struct Kirik {
        CekKimligi cek;
        std::optional<CekHareketi> once;
        CekHareketi hareket;
        CekIhlali ihlal;
        QList<CekHareketi> hareketler;  // all the cheque's movements, in their order
        int sira = 0;                   // the broken one's place among them
    };
    QList<Kirik> kiriklar(const CekKimligi& cek) const;
    QString mesaj(const Kirik& k, const QSet<qlonglong>& kendi, const QString& son) const;

    QSqlDatabase db_;
    QList<CekKimligi> cekler_;
    QSet<qlonglong> onceden_;
};

}  // namespace onm
