#!/usr/bin/env python3
"""The server script's role verifier (scripts/sunucu-hazirla.sh --dogrulayici): for each password,
the verifier the script computes from the password on its standard input is the one the server
itself stores for that password under the same salt, so the role logs in with the password the
clerk types. Needs the test server (ONMUHASEBE_PG); skipped without it, except under CI."""

import os
import subprocess
import sys
import unittest

BETIK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                     "sunucu-hazirla.sh")
ATLANDI = 77

# The password and what the server makes of it before hashing it.
SIFRELER = [
    ("DemoSifre123", "ASCII, as it is"),
    ("  Şifreğüİıçö  ", "Turkish letters; blanks at both ends kept"),
    ("iki\u00a0kelime", "a no-break space is a space"),
    ("yumu\u00adşak", "a soft hyphen is dropped"),
    ("\ufb01ligür", "a compatibility letter is normalised (NFKC)"),
    ("s\u0327ifre", "a letter and its combining mark are composed"),
    ("özel\ue000", "a private-use letter: the bytes as they are"),
    ("\u05d0a\u05d1", "right-to-left beside left-to-right: the bytes as they are"),
    ("\u05d0\u00a01", "right-to-left ending in a digit: the bytes as they are"),
    ("\u05d0\u05d1", "right-to-left only"),
]


def sunucu():
    return os.environ.get("ONMUHASEBE_PG", "")


def psql(sql, **degiskenler):
    komut = ["psql", sunucu() + " dbname=postgres", "-X", "-q", "-t", "-A",
             "-v", "ON_ERROR_STOP=1"]
    for ad, deger in degiskenler.items():
        komut += ["-v", f"{ad}={deger}"]
    return subprocess.run(komut, input=sql, capture_output=True, text=True,
                          check=True).stdout.strip()


def betik_dogrulayicisi(sifre, tuz):
    return subprocess.run(["bash", BETIK, "--dogrulayici", tuz], input=sifre.encode("utf-8"),
                          capture_output=True, check=True).stdout.decode().strip()


def sunucunun_dogrulayicilari(sifreler):
    """The verifier the server stores for each password, made by the server itself."""
    rol = f"onm_scram_{os.getpid()}_"
    olustur = "SET password_encryption = 'scram-sha-256';\n"
    degiskenler = {}
    for i, sifre in enumerate(sifreler):
        olustur += f"CREATE ROLE {rol}{i} PASSWORD :'sifre{i}';\n"
        degiskenler[f"sifre{i}"] = sifre
    olustur += (f"SELECT rolpassword FROM pg_authid WHERE rolname LIKE '{rol}%' "
                f"ORDER BY length(rolname), rolname;\n")
    try:
        return psql(olustur, **degiskenler).splitlines()
    finally:
        psql("".join(f"DROP ROLE IF EXISTS {rol}{i};\n" for i in range(len(sifreler))))


class Dogrulayici(unittest.TestCase):
    def test_sunucunun_sakladigi_ile_ayni(self):
        saklananlar = sunucunun_dogrulayicilari([sifre for sifre, _ in SIFRELER])
        self.assertEqual(len(saklananlar), len(SIFRELER))
        for (sifre, neden), saklanan in zip(SIFRELER, saklananlar):
            with self.subTest(neden):
                # SCRAM-SHA-256$<iterations>:<salt>$<StoredKey>:<ServerKey>
                tuz = saklanan.split("$")[1].split(":")[1]
                self.assertEqual(betik_dogrulayicisi(sifre, tuz), saklanan)

    def test_tuzsuz_her_seferinde_baska(self):
        birinci = subprocess.run(["bash", BETIK, "--dogrulayici"], input=b"ayni", check=True,
                                 capture_output=True).stdout
        ikinci = subprocess.run(["bash", BETIK, "--dogrulayici"], input=b"ayni", check=True,
                                capture_output=True).stdout
        self.assertRegex(birinci.decode(), r"^SCRAM-SHA-256\$4096:[A-Za-z0-9+/]{22}==\$")
        self.assertNotEqual(birinci, ikinci)


if __name__ == "__main__":
    if not sunucu():
        if os.environ.get("CI"):
            sys.exit("ONMUHASEBE_PG is not set: the verifier is compared on the test server")
        print("no PostgreSQL test server (ONMUHASEBE_PG)")
        sys.exit(ATLANDI)
    unittest.main()
