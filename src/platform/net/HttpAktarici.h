#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>
#include <utility>

class QNetworkAccessManager;
class QNetworkReply;

namespace onm {

using HttpBasliklari = QList<std::pair<QByteArray, QByteArray>>;

struct HttpYaniti {
    int durum = 0;  // HTTP status; 0 when no answer came
    QByteArray govde;
    bool iptal = false;  // cancelled while it ran
    bool hata = false;   // refused, broken off or timed out
    QString hataMetni;
    qint64 uzunluk = -1;  // Content-Length, when the server gave one
    QByteArray aralik;    // Content-Range of a partial answer
};

struct IndirmeSonucu {
    bool tamam = false;
    QString neden;  // why the file was not taken, for the log
};

// The most an answer may hold unless the caller names its own limit.
inline constexpr qint64 VarsayilanIndirmeSiniri = 64LL * 1024 * 1024;

// One transfer at a time over HTTP, waited for while the window system keeps dispatching
// events, so that a timer can look at it and cancel it meanwhile.
class HttpAktarici : public QObject {
    Q_OBJECT

  public:
    explicit HttpAktarici(QObject* ust = nullptr);
    ~HttpAktarici() override;

    // The whole body of a GET, whatever its status. An answer larger than `enCok` bytes is
    // broken off and refused (`hata`); no more than `enCok` bytes are ever held.
    HttpYaniti al(const QUrl& adres, const HttpBasliklari& basliklar = {},
                  qint64 enCok = VarsayilanIndirmeSiniri);

    // Fetches the file into a temporary file beside `hedef` and renames it into place only
    // when the answer is 200 or 206, carries the whole file and, when `sha256Hex` is given,
    // matches that digest, and is no larger than `enCok` bytes. Otherwise `hedef` stays as it
    // was.
    IndirmeSonucu indir(const QUrl& adres, const QString& hedef, const QByteArray& sha256Hex = {},
                        qint64 enCok = VarsayilanIndirmeSiniri);

    bool suruyor() const;
    // Stops the running transfer; the waiting caller gets what arrived so far.
    void iptal();

    // A safety net for a server that never answers; 0 waits without a limit.
    void zamanAsimiAyarla(int ms) { zamanAsimi_ = ms; }

  signals:
    // A request went out (tests wait for it before they act on the running transfer).
    void basladi();

  private:
    HttpYaniti calistir(const QUrl& adres, const HttpBasliklari& basliklar, qint64 enCok,
                        const std::function<void(const QByteArray&)>& alici);

    QNetworkAccessManager* ag_;
    QPointer<QNetworkReply> yanit_;
    bool iptalIstendi_ = false;
    int zamanAsimi_ = 30000;
};

}  // namespace onm
