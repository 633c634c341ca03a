// The wizard sequence with the three database dialogs.
#pragma once

#include "NavWizard.h"

namespace zova::nav {

// frmJscDBConnect: the caption and tab only; the connection's five answers.
std::optional<ConnectArgs> askDBConnect(StringView caption, StringView tab);

// frmJscSQL: both labels; with `connection` the connection label and box enabled, so the
// connection is required. The statement and, when required, the connection.
struct SqlAnswer {
    String statement;
    String connection;
};
std::optional<SqlAnswer> askSQL(StringView caption, StringView tab, const Bilingual& statement,
                                const Bilingual& connectionLabel, bool connection);

// frmJscCursor: with `connection` the connection label and box enabled (required).
struct CursorAnswer {
    String sql;
    bool updatable = false;
    String cursor;
    String connection;
};
std::optional<CursorAnswer> askCursor(StringView caption, StringView tab, bool connection);

} // namespace zova::nav
