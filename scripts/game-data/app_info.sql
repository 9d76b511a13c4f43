-- The game's own data: settings it keeps and the places the user visited.
CREATE TABLE setting (key TEXT PRIMARY KEY, value TEXT NOT NULL);
INSERT INTO setting VALUES ('map', 'floor');
INSERT INTO setting VALUES ('startPoi', '1');
INSERT INTO setting VALUES ('version', '1');

CREATE TABLE visit (id INTEGER PRIMARY KEY AUTOINCREMENT, poi INTEGER NOT NULL, at TEXT NOT NULL);
