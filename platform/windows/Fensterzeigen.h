#pragma once
// Showing a window of the program, by whichever way it is asked for: a frame button or
// menu item, a menu item of the project window, a script command, the help.
class QWidget;

// Shows w in front: a minimised window comes back (to the state it had before, a
// maximised one maximised), a hidden one is shown, and it is raised; with mitTasten it
// also gets the keys. Show, raise and activate alone leave a minimised window iconic.
void FensterZeigen(QWidget* w, bool mitTasten = true);
