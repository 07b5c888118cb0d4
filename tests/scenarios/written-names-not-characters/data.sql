-- Account names as exact bytes (BLOBs) where they are no plain text.
-- メs: the removal of 《 (81 73) at the trail byte of メ (83 81) leaves the lone lead byte 83.
UPDATE account SET formal_name = X'838173' WHERE seq = 1;
-- 資本金 and a lead byte that ends the name.
UPDATE account SET formal_name = X'8E91967B8BE088' WHERE seq = 5;
-- メs《(A)売上高》: cleaned to 83 and (A)売上高, 83 making no character with "(".
UPDATE account SET formal_name = X'838173817328412994848FE38D828174' WHERE seq = 7;
