#pragma once

#include <QString>

namespace onm {

// The separate programs beside this one.
enum class YanProgram {
    Guncelleyici,  // the updater, in the program folder
    Yedekleme,     // the backup tool, by its bare name on the search path
    UzaktanErisim  // the remote-access tool, in the program folder
};

// Where the program is, from the settings (a name or a path); empty when it is not there.
QString yanProgramYolu(YanProgram program);

// Starts the program without waiting for it. A program that is missing, or that does not
// start, is named in a message; false then.
bool yanProgramBaslat(YanProgram program);

}  // namespace onm
