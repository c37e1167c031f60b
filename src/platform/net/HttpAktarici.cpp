/*
 * Runs one HTTP GET at a time and holds its caller in a local event loop, so other events are
 * still dispatched meanwhile. Both al and indir go through calistir, which hands the received
 * pieces to a callback: al gathers them in memory, while indir hashes them and writes them to a
 * temporary file. yanit_ marks the running reply, and iptalIstendi_ tells a requested cancel from
 * a failure. indir commits its file once eksiklik finds nothing missing and the digest, if given,
 * agrees.
 */
#include "platform/net/HttpAktarici.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSaveFile>

namespace onm {
namespace {

// Whether a 206 answer holds the file from its first byte to its last.
bool butunAralik(const QByteArray& aralik, qint64 alinan) {
    // A total sent as "*" does not match, so an answer of unknown full size counts as partial.
    static const QRegularExpression desen(QStringLiteral("\\Abytes\\s+(\\d+)-(\\d+)/(\\d+)\\z"));
    const QRegularExpressionMatch m = desen.match(QString::fromLatin1(aralik).trimmed());
    if (!m.hasMatch()) {
        return false;
    }
    const qint64 bas = m.captured(1).toLongLong();
    const qint64 son = m.captured(2).toLongLong();
    const qint64 toplam = m.captured(3).toLongLong();
    // Range ends are inclusive: "bytes 0-99/100" passes as 99 + 1 == 100, provided 100 bytes
    // arrived.
    return bas == 0 && son + 1 == toplam && alinan == toplam;
}

// Empty text means the answer is whole. Cancel and transfer errors are told before the status,
// which may still be 0 in those cases.
QString eksiklik(const HttpYaniti& y, qint64 alinan) {
    if (y.iptal) {
        return QStringLiteral("aktarım iptal edildi");
    }
    if (y.hata) {
        return y.hataMetni;
    }
    if (y.durum != 200 && y.durum != 206) {
        return QStringLiteral("sunucu %1 ile cevap verdi").arg(y.durum);
    }
    if (alinan == 0) {
        return QStringLiteral("boş cevap");
    }
    if (y.durum == 206 && !butunAralik(y.aralik, alinan)) {
        return QStringLiteral("dosyanın yalnız bir parçası geldi");
    }
    if (y.uzunluk >= 0 && y.uzunluk != alinan) {
        return QStringLiteral("%1 bayt beklenirken %2 bayt geldi").arg(y.uzunluk).arg(alinan);
    }
    return {};
}

}  // namespace

HttpAktarici::HttpAktarici(QObject* ust) : QObject(ust), ag_(new QNetworkAccessManager(this)) {}

HttpAktarici::~HttpAktarici() {
    iptal();
}

bool HttpAktarici::suruyor() const {
    return !yanit_.isNull() && yanit_->isRunning();
}

void HttpAktarici::iptal() {
    if (suruyor()) {
        // abort() leaves an error on the reply too; calistir reads this flag to report `iptal`
        // instead of `hata`.
        iptalIstendi_ = true;
        yanit_->abort();
    }
}

HttpYaniti HttpAktarici::calistir(const QUrl& adres, const HttpBasliklari& basliklar, qint64 enCok,
                                  const std::function<void(const QByteArray&)>& alici) {
    HttpYaniti y;
    // A slot run by the waiting loop can call in again, and yanit_ can track just one reply.
    if (suruyor()) {
        y.hata = true;
        y.hataMetni = QStringLiteral("önceki aktarım sürüyor");
        return y;
    }
    QNetworkRequest istek(adres);
    istek.setTransferTimeout(zamanAsimi_);
    for (const auto& [ad, deger] : basliklar) {
        istek.setRawHeader(ad, deger);
    }
    iptalIstendi_ = false;
    QNetworkReply* cevap = ag_->get(istek);
    yanit_ = cevap;
    QEventLoop dongu;
    qint64 alinan = 0;
    bool asti = false;
    // Nothing beyond the limit is kept: the transfer stops as soon as the answer says or
    // shows that it is larger.
    auto fazla = [&] {
        // Set before abort(), which can emit signals before it returns; oku and the header check
        // then do nothing.
        asti = true;
        cevap->abort();
    };
    auto oku = [&] {
        if (asti || !cevap->isOpen()) {
            return;
        }
        const QByteArray parca = cevap->readAll();
        alinan += parca.size();
        // Checked before the hand-over, so the piece that crosses the limit never reaches `alici`.
        if (alinan > enCok) {
            fazla();
            return;
        }
        alici(parca);
    };
    // With `dongu` as context these connections end when it is destroyed, so no lambda outlives
    // the locals it captures.
    connect(cevap, &QNetworkReply::metaDataChanged, &dongu, [&] {
        const QVariant uzunluk = cevap->header(QNetworkRequest::ContentLengthHeader);
        if (!asti && uzunluk.isValid() && uzunluk.toLongLong() > enCok) {
            fazla();
        }
    });
    connect(cevap, &QNetworkReply::readyRead, &dongu, oku);
    connect(cevap, &QNetworkReply::finished, &dongu, &QEventLoop::quit);
    emit basladi();
    // A slot on basladi may already have cancelled the transfer; a quit() sent before exec() is
    // lost, and the loop would not end.
    if (!cevap->isFinished()) {
        dongu.exec();
    }
    // Takes what is still buffered when the reply finishes.
    oku();

    y.durum = cevap->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    y.iptal = iptalIstendi_;
    // An error status is an answer, told by `durum`; `hata` is a transfer that went wrong.
    y.hata = cevap->error() != QNetworkReply::NoError && !y.iptal && y.durum < 400;
    if (y.hata) {
        y.hataMetni = cevap->errorString();
    }
    // The limit's own abort() would otherwise read as a plain transfer error, so its reason
    // replaces that one.
    if (asti) {
        y.iptal = false;
        y.hata = true;
        y.hataMetni = QStringLiteral("cevap %1 bayttan büyük").arg(enCok);
    }
    const QVariant uzunluk = cevap->header(QNetworkRequest::ContentLengthHeader);
    if (uzunluk.isValid()) {
        y.uzunluk = uzunluk.toLongLong();
    }
    y.aralik = cevap->rawHeader("Content-Range");
    yanit_.clear();
    cevap->deleteLater();
    return y;
}

HttpYaniti HttpAktarici::al(const QUrl& adres, const HttpBasliklari& basliklar, qint64 enCok) {
    QByteArray govde;
    HttpYaniti y =
        calistir(adres, basliklar, enCok, [&](const QByteArray& parca) { govde += parca; });
    y.govde = govde;
    return y;
}

IndirmeSonucu HttpAktarici::indir(const QUrl& adres, const QString& hedef,
                                  const QByteArray& sha256Hex, qint64 enCok) {
    IndirmeSonucu sonuc;
    QSaveFile dosya(hedef);
    if (!dosya.open(QIODevice::WriteOnly)) {
        sonuc.neden = dosya.errorString();
        return sonuc;
    }
    QCryptographicHash ozet(QCryptographicHash::Sha256);
    qint64 alinan = 0;
    bool yazildi = true;
    const HttpYaniti y =
        calistir(adres, {{"Range", "bytes=0-"}}, enCok, [&](const QByteArray& parca) {
            alinan += parca.size();
            ozet.addData(parca);
            // After one failed or short write nothing more is written, and the result stays false.
            yazildi = yazildi && dosya.write(parca) == parca.size();
        });
    sonuc.neden = eksiklik(y, alinan);
    if (sonuc.neden.isEmpty() && !yazildi) {
        sonuc.neden = dosya.errorString();
    }
    // toHex() gives lower case, so the expected digest is brought to the same form.
    if (sonuc.neden.isEmpty() && !sha256Hex.isEmpty() &&
        ozet.result().toHex() != sha256Hex.trimmed().toLower()) {
        sonuc.neden = QStringLiteral("SHA-256 özeti tutmuyor");
    }
    if (!sonuc.neden.isEmpty()) {
        dosya.cancelWriting();
        return sonuc;
    }
    sonuc.tamam = dosya.commit();
    if (!sonuc.tamam) {
        sonuc.neden = dosya.errorString();
    }
    return sonuc;
}

}  // namespace onm
