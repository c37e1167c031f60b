/*
 * Holds the one set of replaceable functions through which company and user windows reach the main
 * window, the login and the system's dialogs. The set is filled with defaults on first use and
 * handed out by reference, so a function assigned to a member is what later callers run.
 */
#include "admin/YonetimKancalari.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>
#include <QWidget>

#include "core/Oturum.h"
#include "platform/widgets/MesajKutusu.h"

namespace onm {
namespace {

bool evetMi(const QString& metin, const QString& baslik) {
    // An empty title falls back to the program's own. Any answer but Yes counts as no.
    QMessageBox kutu(QMessageBox::Question, baslik.isEmpty() ? UygulamaBasligi : baslik, metin,
                     QMessageBox::Yes | QMessageBox::No);
    return kutu.exec() == QMessageBox::Yes;
}

void yardimSayfasi(int baglam) {
    // The help pages have no context numbers: the start page stands for every topic.
    const QString sayfa = QDir(oturum().UygulamaYolu).filePath(QStringLiteral("help/index.html"));
    QDesktopServices::openUrl(QUrl::fromLocalFile(sayfa));
}

YonetimKancalari varsayilanlar() {
    YonetimKancalari k;
    k.pencereGoster = [](QWidget* pencere) {
        pencere->show();
        pencere->raise();
    };
    // Set to empty bodies rather than left unset: calling an unset std::function throws
    // std::bad_function_call.
    k.surukle = [](QWidget*, QWidget*) {};
    k.tekerlek = [](QWidget*, QTableView*) {};
    k.girisiGoster = [] {};
    k.anaPencereEtkin = [](bool) {};
    k.soruSor = evetMi;
    k.dosyaSec = [](const QString& baslik, const QString& suzgec) {
        return QFileDialog::getOpenFileName(nullptr, baslik, QString(), suzgec);
    };
    k.yardimGoster = yardimSayfasi;
    k.sunucu = [] {
        return VeritabaniAdresi::sunucuda(QString(), QStringLiteral("localhost"), 5432, QString());
    };
    return k;
}

}  // namespace

YonetimKancalari& yonetimKancalari() {
    static YonetimKancalari kancalar = varsayilanlar();
    return kancalar;
}

}  // namespace onm
