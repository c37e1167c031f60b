#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace onm {

class HttpAktarici;

// The updater version this program works with, and the one at which an update is offered.
inline const QString GuncelleyiciSurumu = QStringLiteral("1.0.0.2");
inline const QString TeklifSurumu = QStringLiteral("1.0.0.1");

inline const QString VersiyonAlinamadi =
    QStringLiteral("Update İşlemi için Versiyon Bilgisi Alınamadı.");
inline const QString GuncellemeSorusu = QStringLiteral(
    "Şu Anda Kullandığınız Sürümden daha güncel bir Sürüm bulunmakta Update "
    "edilsinmi?");
inline const QString GuncelleyiciBaslamadi =
    QStringLiteral("Güncelleme programı başlatılamadı. Lütfen daha sonra tekrar deneyiniz.");
inline const QString GuncelleyiciDogrulanamadi =
    QStringLiteral("Güncelleme programı indirilemedi ya da doğrulanamadı; başlatılmadı.");
inline const QString SablonGuncellendi =
    QStringLiteral("Şablon Dosya bulunamadı ve dosya Güncellendi. Lütfen Çıktıyı Tekrar Deneyin.");
inline const QString SablonGuncellenemedi =
    QStringLiteral("Şablon Dosya bulunamadı ve Güncelleme denemesi başarısız oldu.");

// The largest answers the update service may give: a version or digest file, a template, the
// updater. More is refused.
inline constexpr qint64 KisaMetinSiniri = 4 * 1024;
inline constexpr qint64 SablonSiniri = 16LL * 1024 * 1024;
inline constexpr qint64 GuncelleyiciSiniri = 256LL * 1024 * 1024;

// The running program's version: major.minor.build.revision.
QString programSurumu();

// The version of a program kept beside this one, from the version file that came with it
// ("OnlineUpdate" has "OnlineUpdate.surum"). Empty, after a message, when there is none.
QString VERSIYONAL(const QString& yol);

// Downloads one file of the update service into place (see HttpAktarici::indir). The digest
// is taken from the same address + ".sha256" when the service publishes one; with
// `ozetGerekli` a file without a published digest is refused, and so is a file larger than
// `enCok` bytes.
bool DOSYAINDIR(HttpAktarici& aktarici, const QString& adres, const QString& yol,
                bool ozetGerekli = false, qint64 enCok = SablonSiniri);

// Whether a template name may become a file name in Sablon: letters, digits, "_", "-",
// inner blanks and one extension.
bool gecerliSablonAdi(const QString& ad);

// Fetches a missing template into Sablon; false for a template already there, which is never
// replaced. Nothing after an error it has reported.
std::optional<bool> SABLONINDIR(const QString& dosyaAdi);

// What a print or export does when its template cannot be opened: fetch it and say so.
void sablonBulunamadi(const QString& dosyaAdi);

// "Online Update": the updater is fetched afresh and verified against its published digest,
// and only that file is started, right after; whatever lay in the folder before is never run.
// Says why when it does not start; whether it started.
bool guncelleyiciyiCalistir(HttpAktarici& aktarici,
                            const std::function<bool(const QString&)>& baslat);

enum class GuncellemeSonucu { Devam, ProgramBitiyor, Vazgecildi };

// Sets ProgramSurumu, refreshes the updater when it is not the expected version and, when an
// update is available, offers to run it. The updater ends the program: an accepted update asks
// `kapanabilir` (the unsaved-work question) before anything starts, and a no leaves nothing
// started (Vazgecildi). ProgramBitiyor once the updater has been started.
GuncellemeSonucu guncellemeDenetimi(
    HttpAktarici& aktarici, const std::function<bool()>& kapanabilir = [] { return true; });

}  // namespace onm
