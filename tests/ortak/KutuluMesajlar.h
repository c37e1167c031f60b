#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "ortak/TestOrtami.h"
#include "platform/widgets/MesajKutusu.h"

namespace onm::test {

// Every message shown in the program's own modal box and closed by Enter, as the user does,
// while `kayit` notes it; one that comes up over another open box is noted "over another box:".
class KutuluMesajlar final : public Bildirici {
  public:
    explicit KutuluMesajlar(MesajKaydi& kayit) : kayit_(kayit) { bildiriciAyarla(this); }
    ~KutuluMesajlar() override { bildiriciAyarla(&kayit_); }
    KutuluMesajlar(const KutuluMesajlar&) = delete;
    KutuluMesajlar& operator=(const KutuluMesajlar&) = delete;

    void mesaj(const QString& metin) override {
        kayit_.mesajlar << (QApplication::activeModalWidget() != nullptr
                                ? QStringLiteral("over another box: ")
                                : QString()) +
                               metin;
        QTimer::singleShot(0, [] {
            if (QWidget* kutu = QApplication::activeModalWidget()) {
                QTest::keyClick(kutu, Qt::Key_Return);
            }
        });
        mesajKutusu(metin);
    }

  private:
    MesajKaydi& kayit_;
};

}  // namespace onm::test
