-- The demo company's 12th floor (zone A), in metres from the floor's
-- north-west corner. Beacons carry the deployed proximity UUID; a
-- beacon is known by its major and minor.
CREATE TABLE floor (name TEXT NOT NULL, title TEXT NOT NULL, width REAL NOT NULL, height REAL NOT NULL,
                    picture TEXT NOT NULL);
INSERT INTO floor VALUES ('12F-A', 'KT大厦 12层 A区', 40, 24, 'floor.png');

CREATE TABLE beacon (major INTEGER NOT NULL, minor INTEGER NOT NULL, x REAL NOT NULL, y REAL NOT NULL,
                     label TEXT NOT NULL, PRIMARY KEY (major, minor));
INSERT INTO beacon VALUES (10012, 1, 4, 4, '前台');
INSERT INTO beacon VALUES (10012, 2, 20, 4, '电梯厅');
INSERT INTO beacon VALUES (10012, 3, 36, 4, '大会议室');
INSERT INTO beacon VALUES (10012, 4, 4, 20, '茶水间');
INSERT INTO beacon VALUES (10012, 5, 20, 20, '开放办公区');
INSERT INTO beacon VALUES (10012, 6, 36, 20, '小会议室');

-- Places on the floor; info holds a zlib stream of the place's notes
-- (written by make-game-data.py from the notes column of the source).
CREATE TABLE poi (id INTEGER PRIMARY KEY, name TEXT NOT NULL, kind TEXT NOT NULL, x REAL NOT NULL, y REAL NOT NULL,
                  w REAL NOT NULL, h REAL NOT NULL, compress_info BLOB);
