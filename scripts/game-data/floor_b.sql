-- Zone B of the 12th floor: the same tables as zone A.
CREATE TABLE floor (name TEXT NOT NULL, title TEXT NOT NULL, width REAL NOT NULL, height REAL NOT NULL,
                    picture TEXT NOT NULL);
INSERT INTO floor VALUES ('12F-B', 'KT大厦 12层 B区', 24, 24, 'floor_b.png');

CREATE TABLE beacon (major INTEGER NOT NULL, minor INTEGER NOT NULL, x REAL NOT NULL, y REAL NOT NULL,
                     label TEXT NOT NULL, PRIMARY KEY (major, minor));
INSERT INTO beacon VALUES (10013, 1, 6, 6, '财务部');
INSERT INTO beacon VALUES (10013, 2, 18, 18, '人事部');

CREATE TABLE poi (id INTEGER PRIMARY KEY, name TEXT NOT NULL, kind TEXT NOT NULL, x REAL NOT NULL, y REAL NOT NULL,
                  w REAL NOT NULL, h REAL NOT NULL, compress_info BLOB);
