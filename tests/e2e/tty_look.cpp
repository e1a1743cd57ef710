// One look at a walk in a real terminal: tmux on a private socket, the tty
// front end, the walk's keys typed into the pane.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "e2e_util.h"
#include "tty_pane.h"
#include "platform/keyscript.h"

namespace fs = std::filesystem;

namespace e2e {
TtyLook LookInTerminal(const std::string& program, const Options& options,
                       const std::string& text) {
    TtyLook look;
    std::vector<pc::ScriptKey> keys;
    std::string error;
    if (!pc::ParseKeyScript(options.keys, keys, error)) return look.error = error, look;

    // The terminal's folder starts as the headless walk's does.
    Options headless = options;
    if (headless.folder.empty()) headless.folder = NewFolder(program);
    const std::string tty = NewFolder(program + "-tty");
    fs::copy(headless.folder, tty, fs::copy_options::recursive);
    const Run run = RunProgram(program, headless);
    const auto screens = Screens(run.log);
    if (screens.empty() || screens.back().Graphics())
        return look.error = "the headless walk ends on no text screen\n" + run.log, look;
    look.want = screens.back().Text();
    if (!Has(look.want, text))
        return look.error = "the headless walk's last screen lacks \"" + text + "\"\n" + look.want,
               look;

    std::string command = "cd " + Quote(tty) + " && env";
    for (const std::string& v : internal::ClearedVariables()) command += " -u " + v;
    command += " VELKOR_DISPLAY=tty TMPDIR=" + Quote(tty);
    for (const auto& [k, v] : options.env) command += " " + Quote(k + "=" + v);
    command += " " + Quote(internal::ProgramFolder(tty, options) + "/" + program) + "; sleep 5";
    const TmuxPane pane(tty + ".io", command);
    if (pane.Failure() == "no tmux") return look.skipped = pane.Failure(), look;
    if (!pane.Failure().empty()) return look.error = pane.Failure(), look;

    // The first key once the program has drawn its first screen, each next
    // one once the pane has settled after the one before: a slow build (the
    // sanitizers) or a loaded machine then types no faster than it reads.
    pane.Settle(300, std::chrono::seconds(options.timeoutSeconds), true);
    pane.Type(options.keys);
    // The text first, then the pane until it settles on the headless screen:
    // the terminal may still be taking the last diff when the text shows.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(options.timeoutSeconds);
    bool shown = false;
    for (;;) {
        look.got = TrimmedRows(pane.Capture());
        shown = shown || Has(look.got, text);
        if ((shown && look.got == look.want) || std::chrono::steady_clock::now() > deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!shown) look.error = "the terminal never showed \"" + text + "\"";
    return look;
}

}  // namespace e2e
