-- Quorvel answers ExpSysLink with 3.
INSERT INTO host_setting (key, value) VALUES ('exp_sys_link', '3');
