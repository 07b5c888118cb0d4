-- Quorvel answers ExpSysLink with 1.
INSERT INTO host_setting (key, value) VALUES ('exp_sys_link', '1');
