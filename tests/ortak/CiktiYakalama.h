#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace onm::test {

// Catches what "Excele Gönder" hands the desktop while it lives: the local files in the
// order they were opened, none of them shown.
class AcilanDosyalar : public QObject {
    Q_OBJECT

  public:
    AcilanDosyalar();
    ~AcilanDosyalar() override;

    // The file opened last; empty when none was.
    QString son() const { return dosyalar.isEmpty() ? QString() : dosyalar.last(); }

    QStringList dosyalar;

  public slots:
    void ac(const QUrl& adres);
};

// Puts a print program in place of lp (the program's setting) that writes the arguments it
// gets, one a line, into `kayit`; the script lives in `klasor`.
void sahteYazdirmaProgrami(const QString& klasor, const QString& kayit);

}  // namespace onm::test
