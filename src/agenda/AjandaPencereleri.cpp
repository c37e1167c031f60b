/*
 * Gives the agenda its two database connections and opens its entry and day list windows. Windows
 * are loaded by name and driven through QMetaObject by method name, so those methods must stay
 * invokable and a rename there is not caught when compiling.
 */
#include "agenda/AjandaPencereleri.h"

#include <QMetaObject>
#include <QPlainTextEdit>
#include <QWidget>

#include "core/Oturum.h"
#include "platform/db/Baglanti.h"
#include "platform/format/TurkceMetin.h"
#include "shell/Pencereler.h"

namespace onm {

QSqlDatabase ajandaSirketi() {
    return Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
}

QSqlDatabase ajandaSistemi() {
    return Baglanti::ac(oturum().SistemBaglanti, VeritabaniTuru::Sistem);
}

// Setting the cut text fires textChanged again; that inner call finds the text within the limit
// and stops.
void metniSinirla(QPlainTextEdit* kutu, int sinir) {
    QObject::connect(kutu, &QPlainTextEdit::textChanged, kutu, [kutu, sinir] {
        const QString metin = kutu->toPlainText();
        if (metin.size() > sinir) {
            kutu->setPlainText(metin.left(sinir));
            kutu->moveCursor(QTextCursor::End);
        }
    });
}

QWidget* girdiPenceresiniAc(qlonglong id, const std::optional<QDate>& gun) {
    QWidget* pencere = pencereYukle(QStringLiteral("AJANDANOT"));
    if (pencere == nullptr) {
        return nullptr;
    }
    // An id wins over a day when both are given.
    if (id != 0) {
        QMetaObject::invokeMethod(pencere, "girdiyiAc", Q_ARG(qlonglong, id));
    } else if (gun) {
        QMetaObject::invokeMethod(pencere, "yeniGirdi", Q_ARG(QDate, *gun));
    }
    pencereyiOneGetir(pencere);
    return pencere;
}

QWidget* gunListesiniAc(const QDate& gun) {
    QWidget* pencere = pencereYukle(QStringLiteral("AJANDANOTLIST"));
    if (pencere == nullptr) {
        return nullptr;
    }
    // Must come before FILTRELE, which reads the day from this box.
    denetimMetniYaz(pencere, "TxtTrh", tarihMetni(gun));
    pencereyiOneGetir(pencere);
    QMetaObject::invokeMethod(pencere, "FILTRELE");
    return pencere;
}

}  // namespace onm
