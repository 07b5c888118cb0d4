-- The host's user ID holds a line feed followed by what reads as another user's record.
UPDATE host_setting SET value = 'EVE' || char(10) || 'ADMIN/1/1:4/3/1/C:\evil\x.xml'
  WHERE key = 'current_user';
UPDATE user_selection SET user_id = 'EVE' || char(10) || 'ADMIN/1/1:4/3/1/C:\evil\x.xml';
