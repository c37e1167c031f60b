/*
 * Serves canned answers over loopback, driven by socket signals: incoming bytes gather in a buffer
 * per connection until the request headers are complete, then the request is recorded and answered
 * by its path. An answer is looked up at that moment, so it must be set before the request
 * arrives. Sending one closes the connection; a silent one leaves it open.
 */
#include "ortak/HttpSunucusu.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace onm::test {

HttpSunucusu::HttpSunucusu() : sunucu_(new QTcpServer(this)) {
    // Port 0 lets the system pick a free port, which adres() reads back.
    sunucu_->listen(QHostAddress::LocalHost, 0);
    connect(sunucu_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* soket = sunucu_->nextPendingConnection()) {
            connect(soket, &QTcpSocket::readyRead, this, [this, soket] { okundu(soket); });
            connect(soket, &QTcpSocket::disconnected, this, [this, soket] {
                tamponlar_.remove(soket);
                soket->deleteLater();
            });
        }
    });
}

HttpSunucusu::~HttpSunucusu() = default;

QString HttpSunucusu::adres() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(sunucu_->serverPort());
}

void HttpSunucusu::koy(const QString& yol, const Cevap& cevap) {
    cevaplar_.insert(yol, cevap);
}

void HttpSunucusu::okundu(QTcpSocket* soket) {
    QByteArray& tampon = tamponlar_[soket];
    tampon += soket->readAll();
    // A request may come in pieces: until the blank line ending its headers is here, the next
    // readyRead adds to the buffer.
    const qsizetype son = tampon.indexOf("\r\n\r\n");
    if (son < 0) {
        return;
    }
    const QList<QByteArray> satirlar = tampon.left(son).split('\n');
    tampon.clear();
    const QList<QByteArray> istek = satirlar.value(0).trimmed().split(' ');
    // "GET /a?x=1 HTTP/1.1" gives "/a".
    const QString yol = QUrl(QString::fromLatin1(istek.value(1))).path();
    QHash<QByteArray, QByteArray> gelen;
    for (qsizetype i = 1; i < satirlar.size(); ++i) {
        const qsizetype ikiNokta = satirlar[i].indexOf(':');
        if (ikiNokta > 0) {
            gelen.insert(satirlar[i].left(ikiNokta).trimmed().toLower(),
                         satirlar[i].mid(ikiNokta + 1).trimmed());
        }
    }
    istenenler << yol;
    basliklar.insert(yol, gelen);
    cevapla(soket, yol);
}

void HttpSunucusu::cevapla(QTcpSocket* soket, const QString& yol) {
    const Cevap cevap = cevaplar_.value(yol, Cevap{404, "yok", {}});
    if (cevap.davranis == Davranis::Sessiz) {
        return;
    }
    QByteArray metin = "HTTP/1.1 " + QByteArray::number(cevap.durum) + " Durum\r\n";
    metin += "Content-Length: " + QByteArray::number(cevap.govde.size()) + "\r\n";
    metin += "Connection: close\r\n";
    for (const auto& [ad, deger] : cevap.basliklar) {
        metin += ad + ": " + deger + "\r\n";
    }
    metin += "\r\n";
    // Content-Length above stays that of the whole body: of 5 bytes, Yarim sends 2.
    metin +=
        cevap.davranis == Davranis::Yarim ? cevap.govde.left(cevap.govde.size() / 2) : cevap.govde;
    soket->write(metin);
    // Closes only once the written bytes have gone out.
    soket->disconnectFromHost();
}

}  // namespace onm::test
