/*
 * Fetches files from the update server for two uses: refreshing the updater program and supplying
 * missing print templates. Downloads go through DOSYAINDIR, which asks for the file's published
 * digest first and hands it to the transfer. The updater's version sits in a text file beside it,
 * written after a successful download and read by the start-up check to decide whether to fetch
 * again. A failed or malformed answer counts as no update or a refused download.
 */
#include "login/Guncelleme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>
#include <QVersionNumber>

#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "login/Ayarlar.h"
#include "login/GirisKancalari.h"
#include "platform/db/VeriHatasi.h"
#include "platform/net/HttpAktarici.h"
#include "shell/ANAFORM.h"

namespace onm {
namespace {

constexpr int YolBulunamadi = 76;

QString uygulamaDosyasi(const QString& ad) {
    return QDir(oturum().UygulamaYolu).filePath(ad);
}

// Percent-encoding also covers "/", so a name stays a single path segment; the result is plain
// ASCII, which makes fromLatin1 lossless.
QString servisAdresi(const QString& dosya) {
    return guncellemeSunucusu() + QStringLiteral("/update/") +
           QString::fromLatin1(QUrl::toPercentEncoding(dosya));
}

// \z, unlike $, does not accept a trailing line break, so callers trim the text first.
bool surumMetni(const QString& metin) {
    static const QRegularExpression desen(QStringLiteral("\\A\\d+\\.\\d+\\.\\d+\\.\\d+\\z"));
    return desen.match(metin).hasMatch();
}

// The digest the service publishes beside a file: empty when it publishes none, nothing when
// the answer cannot be trusted.
std::optional<QByteArray> yayinlananOzet(HttpAktarici& aktarici, const QString& adres) {
    const HttpYaniti y = aktarici.al(QUrl(adres + QStringLiteral(".sha256")), {}, KisaMetinSiniri);
    if (y.hata || y.iptal) {
        return std::nullopt;
    }
    // A 404 is the one failure status read as "no digest published"; it must be tested before the
    // general status check below, which refuses the file.
    if (y.durum == 404) {
        return QByteArray();
    }
    static const QRegularExpression desen(QStringLiteral("\\A[0-9a-fA-F]{64}\\z"));
    // Only the text before the first blank counts, so a line holding a digest, blanks and a file
    // name is accepted too. An empty body gives an empty string, which the pattern rejects.
    const QByteArray ozet = y.govde.trimmed().split(' ').value(0).trimmed();
    if (y.durum != 200 || !desen.match(QString::fromLatin1(ozet)).hasMatch()) {
        return std::nullopt;
    }
    return ozet;
}

// QSaveFile replaces the target only on commit, so a failed write leaves the earlier file whole.
bool metinYaz(const QString& yol, const QString& metin) {
    QSaveFile dosya(yol);
    return dosya.open(QIODevice::WriteOnly) && dosya.write(metin.toUtf8()) >= 0 && dosya.commit();
}

// Whether the service offers a newer program than this one.
bool guncellemeVar(HttpAktarici& aktarici) {
    const HttpYaniti y =
        aktarici.al(QUrl(servisAdresi(QStringLiteral("surum.txt"))), {}, KisaMetinSiniri);
    const QString son = QString::fromLatin1(y.govde).trimmed();
    if (y.hata || y.iptal || y.durum != 200 || !surumMetni(son)) {
        return false;
    }
    return QVersionNumber::fromString(son) > QVersionNumber::fromString(programSurumu());
}

bool guncelleyiciyiIndir(HttpAktarici& aktarici, const QString& yol) {
    if (!DOSYAINDIR(aktarici, servisAdresi(guncelleyiciAdi()), yol, true, GuncelleyiciSiniri)) {
        return false;
    }
    QFile::setPermissions(yol,
                          QFile::permissions(yol) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    // Written last, so a failed download leaves the old version text and the next check tries
    // again.
    return metinYaz(yol + QStringLiteral(".surum"), GuncelleyiciSurumu + QLatin1Char('\n'));
}

}  // namespace

QString programSurumu() {
    QStringList parcalar = QStringLiteral(ONM_SURUM).split(QLatin1Char('.'));
    while (parcalar.size() < 4) {
        parcalar << QStringLiteral("0");
    }
    return parcalar.mid(0, 4).join(QLatin1Char('.'));
}

QString VERSIYONAL(const QString& yol) {
    QFile dosya(yol + QStringLiteral(".surum"));
    if (QFileInfo(yol).isFile() && dosya.open(QIODevice::ReadOnly)) {
        const QString surum = QString::fromUtf8(dosya.readLine(64)).trimmed();
        if (surumMetni(surum)) {
            return surum;
        }
    }
    mesajGoster(VersiyonAlinamadi);
    return {};
}

bool DOSYAINDIR(HttpAktarici& aktarici, const QString& adres, const QString& yol, bool ozetGerekli,
                qint64 enCok) {
    const std::optional<QByteArray> ozet = yayinlananOzet(aktarici, adres);
    // No trustworthy answer refuses every file; an empty digest refuses only those that require
    // one.
    if (!ozet || (ozetGerekli && ozet->isEmpty())) {
        qWarning().noquote() << "İndirme özeti alınamadı:" << adres;
        return false;
    }
    QDir().mkpath(QFileInfo(yol).absolutePath());
    const IndirmeSonucu sonuc = aktarici.indir(QUrl(adres), yol, *ozet, enCok);
    if (!sonuc.tamam) {
        qWarning().noquote() << "İndirilemedi:" << adres << sonuc.neden;
    }
    return sonuc.tamam;
}

// The only dot allowed is the one before the extension, and separators never match, so the name
// cannot leave the folder: "Fatura 2-A.xls" passes, "../a.xls" and "a.b.xls" do not.
bool gecerliSablonAdi(const QString& ad) {
    static const QRegularExpression desen(QStringLiteral(
        "\\A[\\p{L}\\p{N}_][\\p{L}\\p{N}_-]*(?: [\\p{L}\\p{N}_-]+)*\\.[A-Za-z0-9]{1,5}\\z"));
    return ad.size() <= 100 && desen.match(ad).hasMatch();
}

std::optional<bool> SABLONINDIR(const QString& dosyaAdi) {
    const QString ad = dosyaAdi.trimmed();
    if (!gecerliSablonAdi(ad)) {
        return false;
    }
    const QDir sablon(uygulamaDosyasi(QStringLiteral("Sablon")));
    if (!sablon.mkpath(QStringLiteral("."))) {
        HATAGOSTER(hataNumarasiMetni(YolBulunamadi));
        return std::nullopt;
    }
    // A template present is the user's: it is never replaced, only a missing one is fetched.
    const QString hedef = sablon.filePath(ad);
    if (QFileInfo::exists(hedef)) {
        return false;
    }
    return DOSYAINDIR(*ANAFORM::ornek().Inet2, servisAdresi(ad), hedef);
}

void sablonBulunamadi(const QString& dosyaAdi) {
    const std::optional<bool> indirildi = SABLONINDIR(dosyaAdi);
    // A folder error that SABLONINDIR has already reported counts as a failure here too, so a
    // second message follows.
    mesajGoster(indirildi.value_or(false) ? SablonGuncellendi : SablonGuncellenemedi);
}

bool guncelleyiciyiCalistir(HttpAktarici& aktarici,
                            const std::function<bool(const QString&)>& baslat) {
    const QString yol = uygulamaDosyasi(guncelleyiciAdi());
    if (guncellemeSunucusu().isEmpty() || !guncelleyiciyiIndir(aktarici, yol)) {
        mesajGoster(GuncelleyiciDogrulanamadi);
        return false;
    }
    if (!baslat(yol)) {
        mesajGoster(GuncelleyiciBaslamadi);
        return false;
    }
    return true;
}

GuncellemeSonucu guncellemeDenetimi(HttpAktarici& aktarici,
                                    const std::function<bool()>& kapanabilir) {
    // Set before the early returns, so the session has its version even when no update server is
    // configured.
    oturum().ProgramSurumu = programSurumu();
    if (guncellemeSunucusu().isEmpty()) {
        return GuncellemeSonucu::Devam;
    }
    const QString guncelleyici = uygulamaDosyasi(guncelleyiciAdi());
    const QString surum = VERSIYONAL(guncelleyici);
    if (surum == GuncelleyiciSurumu) {
        return GuncellemeSonucu::Devam;
    }
    // Only an updater that has just been fetched and verified is ever started.
    const bool indirildi = guncelleyiciyiIndir(aktarici, guncelleyici);
    if (surum != TeklifSurumu || !indirildi || !guncellemeVar(aktarici) ||
        !girisKancalari().soruSor(GuncellemeSorusu)) {
        return GuncellemeSonucu::Devam;
    }
    if (!kapanabilir()) {
        return GuncellemeSonucu::Vazgecildi;
    }
    if (girisKancalari().programBaslat(guncelleyici)) {
        return GuncellemeSonucu::ProgramBitiyor;
    }
    mesajGoster(GuncelleyiciBaslamadi);
    return GuncellemeSonucu::Devam;
}

}  // namespace onm
