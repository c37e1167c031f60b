#!/usr/bin/env python3
"""The write check (scripts/yazim_denetimi.py) over a small source tree with a writer of each
shape: it passes while each has its line and fails, naming the function, when one is missing."""

import os
import subprocess
import sys
import tempfile
import unittest

BETIK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                     "yazim_denetimi.py")

KAYDEDICI_H = """\
#pragma once
namespace onm {
// The shared posting writer: the engines call its public rewrites.
class Kaydedici {
  public:
    void KAYITEKLE() { yaz(&Kaydedici::baslikEkle); }
    void KAYITGUNCELLE() { yaz(&Kaydedici::baslikGuncelle); }
    void gonder();

  private:
    void yaz(void (Kaydedici::*yazici)());
    void baslikEkle();
    void baslikGuncelle();
};
}  // namespace onm
"""

KAYDEDICI_CPP = """\
#include "core/Kaydedici.h"
namespace onm {
void Kaydedici::gonder() {}
void Kaydedici::yaz(void (Kaydedici::*yazici)()) {
    gonder();
    (this->*yazici)();
}
void Kaydedici::baslikEkle() {
    hazir(QStringLiteral("INSERT INTO Kayit (Tarih) VALUES (?)"));
}
void Kaydedici::baslikGuncelle() {
    hazir(QStringLiteral("UPDATE Kayit SET Tarih = ? WHERE Kayit_No = ?"));
}
}  // namespace onm
"""

TOPLU_H = """\
#pragma once
namespace onm {
void satirlariIptalEt(const QSqlDatabase& db, const QString& tablo);
QString kartIptalKomutu();
}
"""

TOPLU_CPP = """\
#include "ortak/Toplu.h"
namespace onm {
// The table is the caller's.
void satirlariIptalEt(const QSqlDatabase& db, const QString& tablo) {
    calistir(db, QStringLiteral("UPDATE %1 SET Sil = 1 WHERE Sil = 0").arg(tablo));
}
// The statement's text, for its caller to run.
QString kartIptalKomutu() {
    return QStringLiteral("UPDATE Kart SET Sil = 1 WHERE No = ?");
}
}  // namespace onm
"""

MOTOR_CPP = """\
#include "core/Kaydedici.h"
#include "ortak/Toplu.h"
namespace onm {
namespace {
// delete from Kart: a comment names no statement.
void uyar() {
    mesaj(QStringLiteral("Update İşlemi yapılamadı"));
    tekDeger(db, QStringLiteral("SELECT No FROM Kart WHERE No = ? FOR UPDATE"));
    calistir(db, QStringLiteral("CREATE TABLE Kart_Izi (No INTEGER REFERENCES Kart (No) "
                                "ON UPDATE CASCADE, Ad TEXT REFERENCES Kart (Ad) ON UPDATE SET NULL)"));
    calistir(db, QStringLiteral("CREATE TRIGGER Kart_Izi BEFORE UPDATE ON Kart "
                                "FOR EACH ROW EXECUTE FUNCTION kart_izi()"));
}
}  // namespace

void yeniBelge(Kaydedici& yazici) {
    yazici.KAYITEKLE();
}

void belgeyiYenidenYaz(Kaydedici& yazici) {
    yazici.KAYITGUNCELLE();
}

void kartlariIptalEt(const QSqlDatabase& db) {
    satirlariIptalEt(db, QStringLiteral("Kart"));
}

void kartIptal(const QSqlDatabase& db) {
    calistir(db, kartIptalKomutu());
}

void kartAdiYaz(const QSqlDatabase& db) {
    calistir(db, QStringLiteral("update kart set ad = ? where no = ?"));
}

void kartiDegistir(const QSqlDatabase& db) {
    calistir(db, QStringLiteral("INSERT OR REPLACE INTO Kart (No, Ad) VALUES (?, ?)"));
}

void kartSil(const QSqlDatabase& db) {
    calistir(db, QStringLiteral("DELETE FROM Kart WHERE No = ?"));
}
}  // namespace onm
"""

# An upsert split over pieces of text, in a file that names no table alone.
KUR_CPP = """\
namespace onm {
void kartiSakla(const QSqlDatabase& db) {
    calistir(db, QStringLiteral("INSERT INTO Kart (No, Ad) VALUES (?, ?) "
                                "ON CONFLICT (No) DO UPDATE "
                                "SET Ad = excluded.Ad"));
}
void kartiYenile(const QSqlDatabase& db) {
    calistir(db, QStringLiteral("INSERT OR REPLACE INTO Kart (No, Ad) VALUES (?, ?)"));
}
void kartAdiniSakla(const QSqlDatabase& db) {
    calistir(db, QStringLiteral("insert into kart (no, ad) values (?, ?) "
                                "on conflict (no) do update "
                                "set ad = excluded.ad"));
}
void kartiKapat(const QSqlDatabase& db) {
    calistir(db, QStringLiteral("update kart ") + QStringLiteral("set sil = 1 where no = ?"));
}
}  // namespace onm
"""

SEMA = """\
CREATE TABLE Kayit (Kayit_No INTEGER PRIMARY KEY, Tarih TEXT, Sil INTEGER);
CREATE TABLE Kart (No INTEGER PRIMARY KEY, Ad TEXT, Sil INTEGER);
CREATE TABLE Kart_Sayisi (Adet INTEGER);
CREATE TABLE Kart_Ozeti (Silinen INTEGER);
CREATE TRIGGER Kart_Sayisi_Sil AFTER DELETE ON Kart BEGIN
    UPDATE Kart_Sayisi SET Adet = Adet - 1;
END;
CREATE TRIGGER Kart_Sayisi_Degistir AFTER UPDATE OF Sil ON Kart BEGIN
    UPDATE Kart_Sayisi SET Adet = Adet + CASE WHEN NEW.Sil = 1 THEN -1 ELSE 1 END;
    UPDATE Kart_Ozeti SET Silinen = Silinen + NEW.Sil - OLD.Sil;
END;
"""

TABLO = """\
std::vector<Satir> tablo() {
    return {satir("Belge", reddi, belgeKaydi()), satir("Kart", reddi, kartKaydi())};
}
"""

# Each writer's line, by the shape it stands for.
SATIRLAR = {
    "posting writer": "src/core/Kaydedici.cpp Kaydedici::baslikGuncelle | shared: a header rewrite",
    "posting writer's entry": "src/core/Kaydedici.h KAYITGUNCELLE | shared: a header rewrite",
    "caller of the posting writer": "src/x/Motor.cpp belgeyiYenidenYaz | satır: Belge",
    "helper naming no table":
        "src/ortak/Toplu.cpp satirlariIptalEt | shared: voids the caller's rows",
    "caller of a helper": "src/x/Motor.cpp kartlariIptalEt | satır: Kart",
    "helper handing back its text": "src/ortak/Toplu.cpp kartIptalKomutu | shared: a card's void",
    "caller of a helper handing back its text": "src/x/Motor.cpp kartIptal | satır: Kart",
    "lower-case SQL": "src/x/Motor.cpp kartAdiYaz | satır: Kart",
    "upsert": "src/x/Kur.cpp kartiSakla | satır: Kart",
    "replacing insert alone": "src/x/Kur.cpp kartiYenile | satır: Kart",
    "lower-case split upsert": "src/x/Kur.cpp kartAdiniSakla | satır: Kart",
    "lower-case split update": "src/x/Kur.cpp kartiKapat | satır: Kart",
    "replacing insert": "src/x/Motor.cpp kartiDegistir | satır: Kart",
    "direct writer": "src/x/Motor.cpp kartSil | satır: Kart",
    "trigger": "data/schema Kart_Sayisi | kept sum: the number of cards",
    "trigger's statement after a CASE": "data/schema Kart_Ozeti | kept sum: the cards voided",
}


class YazimDenetimi(unittest.TestCase):
    def setUp(self):
        self.gecici = tempfile.TemporaryDirectory()
        self.kok = self.gecici.name
        for yol, metin in {
            "src/core/Kaydedici.h": KAYDEDICI_H,
            "src/core/Kaydedici.cpp": KAYDEDICI_CPP,
            "src/ortak/Toplu.h": TOPLU_H,
            "src/ortak/Toplu.cpp": TOPLU_CPP,
            "src/x/Motor.cpp": MOTOR_CPP,
            "src/x/Kur.cpp": KUR_CPP,
            "data/schema/sirket/0001_temel.sql": SEMA,
            "tests/yazicilar/YaziciTablosuTest.cpp": TABLO,
        }.items():
            self.yaz(yol, metin)

    def tearDown(self):
        self.gecici.cleanup()

    def yaz(self, yol, metin):
        tam = os.path.join(self.kok, yol)
        os.makedirs(os.path.dirname(tam), exist_ok=True)
        with open(tam, "w", encoding="utf-8") as f:
            f.write(metin)

    def listele(self, satirlar):
        self.yaz("tests/yazicilar/yazimlar.txt",
                 "# the list\n" + "".join(s + "\n" for s in satirlar))

    def calistir(self, *secenekler):
        s = subprocess.run([sys.executable, BETIK, self.kok, *secenekler], capture_output=True,
                           text=True, check=False)
        return s.returncode, s.stdout + s.stderr

    def tablolar(self):
        with open(os.path.join(self.kok, "tests/yazicilar/yazilan_tablolar.txt"),
                  encoding="utf-8") as f:
            return [s for s in f.read().splitlines() if not s.startswith("#")]

    def test_every_writer_listed_passes(self):
        self.listele(SATIRLAR.values())
        self.assertEqual(self.calistir("--tablolar")[0], 0)
        kod, cikti = self.calistir()
        self.assertEqual((kod, cikti), (0, ""))
        # Each row with the tables its functions' statements write: the posting writer's
        # header table at its caller, the caller's own table where a helper takes it ("*").
        self.assertEqual(self.tablolar(), [
            "Belge | src/x/Motor.cpp belgeyiYenidenYaz | kayit",
            "Kart | src/x/Motor.cpp kartlariIptalEt | *",
            "Kart | src/x/Motor.cpp kartIptal | kart",
            "Kart | src/x/Motor.cpp kartAdiYaz | kart",
            "Kart | src/x/Kur.cpp kartiSakla | kart",
            "Kart | src/x/Kur.cpp kartiYenile | kart",
            "Kart | src/x/Kur.cpp kartAdiniSakla | kart",
            "Kart | src/x/Kur.cpp kartiKapat | kart",
            "Kart | src/x/Motor.cpp kartiDegistir | kart",
            "Kart | src/x/Motor.cpp kartSil | kart",
        ])

    def test_a_writer_without_its_line_fails(self):
        # (shape left out, what the check must name)
        durumlar = [
            ("posting writer", "src/core/Kaydedici.cpp:12: Kaydedici::baslikGuncelle writes "
                               "over stored rows ('UPDATE Kayit"),
            ("posting writer's entry", "src/core/Kaydedici.h:0: KAYITGUNCELLE calls the shared "
                                       "writer Kaydedici::baslikGuncelle"),
            ("caller of the posting writer", "belgeyiYenidenYaz calls the shared writer "
                                             "Kaydedici::KAYITGUNCELLE"),
            ("helper naming no table", "satirlariIptalEt writes a table its caller names"),
            ("caller of a helper", "kartlariIptalEt calls the shared writer satirlariIptalEt"),
            ("helper handing back its text", "kartIptalKomutu hands the text of a statement that "
                                             "writes to its caller"),
            ("caller of a helper handing back its text", "kartIptal calls the shared writer "
                                                         "kartIptalKomutu"),
            ("lower-case SQL", "kartAdiYaz writes over stored rows ('update kart set ad"),
            ("upsert", "kartiSakla writes over stored rows"),
            ("replacing insert alone", "kartiYenile writes over stored rows"),
            ("lower-case split upsert", "kartAdiniSakla writes over stored rows"),
            ("lower-case split update", "kartiKapat writes over stored rows"),
            ("replacing insert", "kartiDegistir writes over stored rows"),
            ("direct writer", "kartSil writes over stored rows ('DELETE FROM Kart"),
            ("trigger", "a trigger or server function writes kart_sayisi"),
            ("trigger's statement after a CASE", "a trigger or server function writes kart_ozeti"),
        ]
        for eksik, beklenen in durumlar:
            with self.subTest(eksik):
                self.listele(s for ad, s in SATIRLAR.items() if ad != eksik)
                self.calistir("--tablolar")
                kod, cikti = self.calistir()
                self.assertEqual(kod, 1, cikti)
                self.assertIn(beklenen, cikti)

    def test_a_new_caller_of_a_helper_needs_its_line(self):
        self.listele(SATIRLAR.values())
        self.yaz("src/x/Yeni.cpp", '#include "ortak/Toplu.h"\nnamespace onm {\n'
                                   "void eskileriTemizle(const QSqlDatabase& db) {\n"
                                   '    satirlariIptalEt(db, QStringLiteral("Kayit"));\n}\n}\n')
        self.calistir("--tablolar")
        kod, cikti = self.calistir()
        self.assertEqual(kod, 1)
        self.assertIn("src/x/Yeni.cpp:0: eskileriTemizle calls the shared writer "
                      "satirlariIptalEt", cikti)

    def test_lines_that_do_not_hold_fail(self):
        durumlar = [
            ("src/x/Motor.cpp uyar | satır: Kart", "uyar writes nothing any more"),
            ("src/x/Motor.cpp yeniBelge | satır: Belge", "yeniBelge writes nothing any more"),
            ("src/x/Motor.cpp kartSil [kayit] | satır: Kart", "kartSil writes none of kayit"),
            ("src/x/Motor.cpp kartAdiYaz [kart] | satır: Fis",
             "the table has no row 'Fis'"),
        ]
        for satir, beklenen in durumlar:
            with self.subTest(satir):
                self.listele(list(SATIRLAR.values()) + [satir])
                self.calistir("--tablolar")
                kod, cikti = self.calistir()
                self.assertEqual(kod, 1, cikti)
                self.assertIn(beklenen, cikti)

    def test_a_statement_answered_by_its_own_line(self):
        # A function with a statement no row reaches: its line names that statement's tables.
        self.yaz("src/x/Iki.cpp",
                 "namespace onm {\nvoid kartVeBelge(const QSqlDatabase& db) {\n"
                 '    calistir(db, QStringLiteral("DELETE FROM Kart WHERE No = ?"));\n'
                 '    calistir(db, QStringLiteral("UPDATE Kayit SET Sil = 1"));\n'
                 "}\n}\n")
        self.listele(list(SATIRLAR.values()) + [
            "src/x/Iki.cpp kartVeBelge | satır: Kart",
            "src/x/Iki.cpp kartVeBelge [kayit] | linked rows: the card's postings voided with it",
        ])
        self.assertEqual(self.calistir("--tablolar")[0], 0)
        self.assertEqual(self.calistir(), (0, ""))
        self.assertIn("Kart | src/x/Iki.cpp kartVeBelge | kart", self.tablolar())

    def test_a_stale_table_file_fails(self):
        self.listele(SATIRLAR.values())
        self.calistir("--tablolar")
        self.listele(s.replace("kartSil | satır: Kart", "kartSil | satır: Belge")
                     for s in SATIRLAR.values())
        kod, cikti = self.calistir()
        self.assertEqual(kod, 1)
        self.assertIn("yazilan_tablolar.txt is not what yazimlar.txt and src/ give", cikti)


if __name__ == "__main__":
    unittest.main()
