#pragma once

#include <QString>

namespace onm {

// Where the engine's messages go: a message box in the program, a list in the tests.
class Bildirici {
  public:
    virtual ~Bildirici() = default;
    // A modal message with a single OK button, titled with the application's name.
    virtual void mesaj(const QString& metin) = 0;
};

void bildiriciAyarla(Bildirici* bildirici);
void mesajGoster(const QString& metin);

}  // namespace onm
