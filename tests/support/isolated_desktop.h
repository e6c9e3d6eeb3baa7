#pragma once

#include <string>
#include <vector>

// A desktop of the tests' own for GIO's application lookups: its user data
// and config homes and its one system data and config directory lie in a
// scratch tree, with the machine's MIME database linked in, so no program
// installed on the machine and no association of its user is seen. GLib
// reads those directories once per process, so the tree is made once, with
// a fixed set of test programs, before the first lookup; the process's own
// environment is left as it was.
//
// The programs, each a reporting script (tests/support/reporting_script.h)
// writing to Marker(id):
//   orvanto-test-viewer.desktop   "Orvanto Test Viewer", text/plain and
//                                 text/x-orvanto-note, takes several files (%F),
//                                 the system's default for text/plain, icon
//                                 "text-x-generic"
//   orvanto-test-editor.desktop   "Orvanto Test Editor", text/plain and
//                                 text/x-orvanto-note and application/x-shellscript,
//                                 one file at a time (%f), the system's default
//                                 for application/x-shellscript
//   orvanto-test-vanishing.desktop  for text/x-orvanto-gone, whose program
//                                 RemoveVanishingProgram deletes
//   orvanto-test-terminal.desktop "Orvanto Test Terminal", for
//                                 text/x-orvanto-term, runs in a terminal
class IsolatedDesktop {
public:
    // Sets the desktop up on the first call; fails the calling test when
    // GLib had read other directories before.
    static const IsolatedDesktop &Get();

    const std::string &Root() const { return root_; }  // ends in "/"
    std::string DataHome() const { return root_ + "data/"; }
    std::string ConfigHome() const { return root_ + "config/"; }
    std::string Marker(const std::string &id) const { return root_ + id + ".marker"; }
    std::string Program(const std::string &id) const { return root_ + id + ".sh"; }
    // The environment entries ("NAME=value") that show the same desktop to
    // a second program (xdg-mime, gio).
    std::vector<std::string> Environment() const;
    // Deletes the vanishing program's script.
    void RemoveVanishingProgram() const;

private:
    IsolatedDesktop();
    std::string root_;
};
