#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <utility>

class QTcpServer;
class QTcpSocket;

namespace onm::test {

// A small HTTP server on 127.0.0.1 that answers the paths it was given, for the tests of the
// downloads. It runs in the event loop that the client's wait keeps turning.
class HttpSunucusu : public QObject {
    Q_OBJECT

  public:
    enum class Davranis {
        Tam,    // the whole answer
        Yarim,  // the headers announce the whole body, half of it comes, then the line drops
        Sessiz  // takes the request and never answers
    };

    struct Cevap {
        int durum = 200;
        QByteArray govde;
        QList<std::pair<QByteArray, QByteArray>> basliklar;
        Davranis davranis = Davranis::Tam;
    };

    HttpSunucusu();
    ~HttpSunucusu() override;

    // "http://127.0.0.1:<port>"
    QString adres() const;
    // Answers requests for the path (the query is ignored); any other path gets 404.
    void koy(const QString& yol, const Cevap& cevap);
    void koy(const QString& yol, const QByteArray& govde) { koy(yol, Cevap{200, govde, {}}); }

    // Paths requested so far, in order, and the headers of the last request of each.
    QStringList istenenler;
    QHash<QString, QHash<QByteArray, QByteArray>> basliklar;

  private:
    void okundu(QTcpSocket* soket);
    void cevapla(QTcpSocket* soket, const QString& yol);

    QTcpServer* sunucu_;
    QHash<QString, Cevap> cevaplar_;
    QHash<QTcpSocket*, QByteArray> tamponlar_;
};

}  // namespace onm::test
