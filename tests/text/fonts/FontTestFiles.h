// The font files the font-table tests read (installed by scripts/setup) and the helpers that hand
// our results to the independent font tools.
#pragma once

#include <string>
#include <vector>

#include "base/core/Array.h"
#include "tests/JudgeProcess.h"

namespace Quiren::Testing {

inline const std::string kLiberationDir = "/usr/share/fonts/truetype/liberation2/";
inline const std::string kDejaVuDir = "/usr/share/fonts/truetype/dejavu/";
inline const std::string kLiberationSans = kLiberationDir + "LiberationSans-Regular.ttf";
inline const std::string kDejaVuSans = kDejaVuDir + "DejaVuSans.ttf";
inline const std::string kFanwood = "/usr/share/fonts/truetype/fanwood/Fanwood.otf";
// A variable font: weight and optical-size axes, named instances, gvar, HVAR.
inline const std::string kInterVariable = "/usr/share/fonts/truetype/inter-vf/Inter-roman.var.ttf";

// Every face of the three sample packages.
inline std::vector<std::string> SampleFontFiles() {
    std::vector<std::string> files;
    for (const char* dir : {"/usr/share/fonts/truetype/liberation2/", "/usr/share/fonts/truetype/dejavu/"})
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            if (entry.path().extension() == ".ttf")
                files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    files.push_back(kFanwood);
    return files;
}

inline bool HasFontTools() {
    return HasProgram("/usr/bin/ttx") && HasProgram("/usr/bin/python3");
}

// Runs a Python snippet with the font tools; `args` follow as sys.argv[1:]. The snippet's
// standard output goes to `outputPath`. True when it exits with 0.
inline bool RunFontToolsScript(const ScratchFolder& folder, const std::string& script,
                               const std::vector<std::string>& args, const std::string& outputPath) {
    std::string scriptPath = folder.File("judge.py");
    std::string text =
        "import sys\nsys.stdout = open(" + std::string("'") + outputPath + "', 'w')\n" + script;
    WriteFile(scriptPath, ByteArray(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()),
                                                             text.size())));
    std::vector<std::string> argv{"/usr/bin/python3", scriptPath};
    argv.insert(argv.end(), args.begin(), args.end());
    return RunJudge(argv);
}

// A copy of a font file in the test's own folder, so that no test reads or locks the installed one
// while it works; returns the copy's path.
inline std::string CopyFontInto(const ScratchFolder& folder, const std::string& path) {
    const std::string copy = folder.File(std::filesystem::path(path).filename().string());
    WriteFile(copy, ReadFile(path));
    return copy;
}

inline std::string ReadText(const std::string& path) {
    ByteArray bytes = ReadFile(path);
    return std::string(reinterpret_cast<const char*>(bytes.Data()), static_cast<size_t>(bytes.Length()));
}

}  // namespace Quiren::Testing
