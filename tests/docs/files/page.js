// A page of script to try the wizards on: its text runs past the
// hundred and twentieth character, so that a caret can be placed
// there.
var total = 0;
