#!/usr/bin/env python3
"""The combo text check (scripts/liste_kutusu_denetimi.py) over a small source tree: it passes
on writes through the helper, on comments and strings, and fails naming each other write."""

import os
import subprocess
import sys
import tempfile
import unittest

BETIK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                     "liste_kutusu_denetimi.py")

TEMIZ = """\
#include "platform/widgets/ListeKutusu.h"
// A comment may say CmbX->setEditText(metin); it writes nothing.
void yukle(QComboBox* k, QDateEdit* t) {
    metniGoster(k, QStringLiteral("setCurrentText(x)"));
    k->setCurrentIndex(2);
    /* k->clearEditText(); */
    t->setDate(QDate());
}
// A line edit of its own, and a name that held a combo's line edit in another block.
void yaz(QLineEdit* satir, QComboBox* k) {
    QLineEdit* duz = new QLineEdit;
    duz->setText(QString());
    satir->setText(QString());
    if (k == nullptr || satir == k->lineEdit() || satir != k->lineEdit()) {
        return;
    }
}
void tamamla(QComboBox* k) {
    QLineEdit* satir = k->lineEdit();
    satir->setSelection(0, 1);
}
void bosalt(QLineEdit* satir) {
    satir->clear();
}
"""

KIRLI = """\
void yukle(QComboBox* k, QComboBox* l) {
    k->setEditText(QString());
    l->setCurrentText("YTL");
    k->lineEdit()->setText(metin);
    l -> clearEditText ();
}
void tamamla(QComboBox* k, bool b) {
    QLineEdit* satir = k->lineEdit();
    if (b) {
        satir->setText(metin);
    }
    if (auto* s = static_cast<QComboBox*>(k)->lineEdit()) {
        s -> insert(metin);
    }
}
"""


def calistir(dosyalar):
    with tempfile.TemporaryDirectory() as kok:
        for ad, metin in dosyalar.items():
            yol = os.path.join(kok, ad)
            os.makedirs(os.path.dirname(yol), exist_ok=True)
            with open(yol, "w", encoding="utf-8") as f:
                f.write(metin)
        return subprocess.run([sys.executable, BETIK, kok], capture_output=True, text=True)


class ListeKutusuDenetimiTesti(unittest.TestCase):
    def test_writes_through_the_helper_pass(self):
        sonuc = calistir({"src/a/Temiz.cpp": TEMIZ,
                          "src/platform/widgets/ListeKutusu.cpp": KIRLI,
                          "src/platform/widgets/TarihKutusu.cpp": KIRLI})
        self.assertEqual(sonuc.returncode, 0, sonuc.stdout)

    def test_each_other_write_is_named_with_its_line(self):
        sonuc = calistir({"src/a/Temiz.cpp": TEMIZ, "src/b/Kirli.cpp": KIRLI,
                          "src/b/Kirli.h": "inline void f(QComboBox* k) { k->setEditText({}); }\n"})
        self.assertEqual(sonuc.returncode, 1)
        yerler = [s.split(": ")[0] for s in sonuc.stdout.splitlines() if s.startswith("src/")]
        self.assertEqual(sorted(yerler), sorted(["src/b/Kirli.cpp:2", "src/b/Kirli.cpp:3",
                                          "src/b/Kirli.cpp:4", "src/b/Kirli.cpp:5",
                                          "src/b/Kirli.cpp:10", "src/b/Kirli.cpp:13",
                                          "src/b/Kirli.h:1"]))


if __name__ == "__main__":
    unittest.main()
